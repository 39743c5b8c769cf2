// Memory for the small things that come and go every frame: tweens, their callbacks, routine frames. Blocks of a few
// sizes are kept when given back and handed out again, so that steady play takes nothing new from the heap.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace engine {

namespace recycled {

/// Requests above this size go straight to the heap.
constexpr std::size_t LargestBlock = 4096;

/// At least `bytes`, aligned for any scalar. Give it back with the same size.
void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;

/// Blocks that this thread keeps for reuse, of all sizes.
std::size_t KeptBlocks();

} // namespace recycled

/// A standard allocator on the recycled blocks.
template <class T>
struct RecyclingAllocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t), "recycled blocks are aligned for scalars only");

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(recycled::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { recycled::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

/// A list that takes its room from the recycled blocks, for one made and dropped again and again.
template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

/// A base for coroutine promises, whose frames then come from the recycled blocks.
struct RecycledFrame {
    static void* operator new(std::size_t bytes) { return recycled::Take(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { recycled::Give(frame, bytes); }
};

} // namespace engine
