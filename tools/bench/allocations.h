// Counts the program's own heap allocations, those that go through operator new, on the thread that asks.
#pragma once

#include <cstdint>

namespace bench {

void StartCountingAllocations();
/// How many allocations this thread made since it started counting.
std::int64_t StopCountingAllocations();

} // namespace bench
