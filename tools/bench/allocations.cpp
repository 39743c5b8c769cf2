/*
 * Replaces the global operator new and operator delete for the whole program, so that a benchmark
 * can learn how many allocations a stretch of code makes. The forms of new end in Allocate or
 * AllocateAligned, which add to the thread's count while its flag is set. StartCountingAllocations
 * and StopCountingAllocations bracket the stretch and must run on the same thread. Memory taken
 * straight from malloc is not seen.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace bench {

namespace {

// Each thread has its own flag and count, so no lock is needed and other threads' allocations are
// left out.
thread_local bool isCounting = false;
thread_local std::int64_t count = 0;

void* Allocate(std::size_t bytes) {
    if (isCounting)
        ++count;
    // A zero-byte request still needs a unique address.
    if (void* memory = std::malloc(bytes ? bytes : 1))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t bytes, std::align_val_t alignment) {
    if (isCounting)
        ++count;
    // The rounding below turns 100 bytes at an alignment of 64 into (100 + 63) / 64 * 64 = 128.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment.
    if (void* memory = std::aligned_alloc(align, (bytes + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

} // namespace

// Begins again from zero, so a second call drops the count so far and stretches cannot nest.
void StartCountingAllocations() {
    count = 0;
    isCounting = true;
}

std::int64_t StopCountingAllocations() {
    isCounting = false;
    return count;
}

} // namespace bench

// Both halves are replaced, so that every block is taken with malloc and given back with free.
void* operator new(std::size_t bytes) {
    return bench::Allocate(bytes);
}
void* operator new[](std::size_t bytes) {
    return bench::Allocate(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure becomes the null
    // that this form promises.
    try {
        return bench::Allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept {
    return operator new(bytes, tag);
}
void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return bench::AllocateAligned(bytes, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    return operator new(bytes, alignment, tag);
}
void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return bench::AllocateAligned(bytes, alignment);
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) {
    return bench::AllocateAligned(bytes, alignment);
}
// The count is not lowered: it tells allocations made, not blocks still held.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// Blocks from aligned_alloc go back through free as well, so the alignment is not needed.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
