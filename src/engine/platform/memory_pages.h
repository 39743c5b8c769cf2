// Gives back to the system memory that a library fills with zeros as it makes it, and may never use. A released page
// reads as zeros again, and costs nothing until it is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Addresses from `begin` up to `end`.
struct MemoryRange {
    std::uintptr_t begin = 0, end = 0;

    std::size_t Bytes() const { return end - begin; }
    bool operator==(const MemoryRange&) const = default;
};

/// The process's private anonymous writable mappings, as they stand; none where the system does not tell them.
std::vector<MemoryRange> AnonymousMappings();

/// Releases the pages that hold only zeros in the mappings made since `before` whose length lies between `leastBytes`
/// and `mostBytes`, and that are wholly resident: memory that its maker filled as it made it. A thread's stack or a
/// heap that grows is never wholly resident. Returns the bytes released.
///
/// Only for memory that no thread writes meanwhile: a write between the test of a page and its release would be lost.
/// While other threads run, the lengths must tell the memory apart from any that they may be filling.
std::size_t ReleaseFilledZeroPages(std::span<const MemoryRange> before, std::size_t leastBytes, std::size_t mostBytes);

/// Gives back to the system the free pages inside the C library's heaps, all of them. A heap returns only the free
/// room at its top by itself, and what is freed below something that lives on, as much of what a level or its build
/// held, stays resident until it is taken again. Walks every heap, each under its lock: a fraction of a millisecond
/// in which another thread's allocations from that heap wait. Does nothing where the C library cannot.
void ReleaseFreeHeapPages();

/// Where the program's own relocation table lies, which the loader reads as the program starts; empty where the
/// system does not tell, or where it does not lie in a part of the program's file that is mapped read-only.
MemoryRange StartRelocationTable();

/// Gives back the pages of the program's own relocation table, which the loader reads once as the program starts, to
/// put its addresses in place, and nothing reads again: they are mapped from the program's file, so they would be
/// read from it again if ever they were needed. Returns the bytes released; none where the system does not tell.
std::size_t ReleaseStartRelocations();

/// How many threads the process runs; 0 where the system does not tell.
int ThreadCount();

} // namespace engine
