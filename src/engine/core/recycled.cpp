#include "engine/core/recycled.h"

#include <array>
#include <bit>
#include <cstddef>

#include <sanitizer/asan_interface.h>

namespace engine::recycled {

namespace {

constexpr std::size_t SmallestBlock = 16;
constexpr int Sizes = std::bit_width(LargestBlock / SmallestBlock);
/// How much of each size a thread keeps; what is given back beyond it goes to the heap.
constexpr std::size_t KeptBytesOfASize = std::size_t{512} * 1024;

int SizeIndex(std::size_t bytes) {
    return bytes <= SmallestBlock ? 0 : std::bit_width((bytes - 1) / SmallestBlock);
}

std::size_t BlockSize(int index) {
    return SmallestBlock << index;
}

// Under the address sanitizer a kept block, and the rounding beyond what was asked for, may not be touched, so that the
// sanitizer still sees a use after the give and an overrun. Elsewhere these do nothing.
void Poison(void* block, std::size_t bytes) {
    ASAN_POISON_MEMORY_REGION(block, bytes);
}

void Unpoison(void* block, std::size_t bytes) {
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
}

/// Hands out a block of `size` for a request of `bytes`.
void* HandOut(void* block, std::size_t bytes, std::size_t size) {
    Unpoison(block, size);
    Poison(static_cast<std::byte*>(block) + bytes, size - bytes);
    return block;
}

struct FreeBlock {
    FreeBlock* next;
};

struct Shelf {
    FreeBlock* first = nullptr;
    std::size_t count = 0;
};

struct Shelves {
    std::array<Shelf, Sizes> bySize;

    Shelves() = default;
    Shelves(const Shelves&) = delete;
    Shelves& operator=(const Shelves&) = delete;
    ~Shelves();
};

/// Plain, so that it can still be read while the thread's other objects are destroyed.
thread_local bool areShelvesGone = false;
thread_local Shelves shelves;

Shelves::~Shelves() {
    areShelvesGone = true;
    for (Shelf& shelf : bySize)
        while (FreeBlock* block = shelf.first) {
            Unpoison(block, BlockSize(static_cast<int>(&shelf - bySize.data())));
            shelf.first = block->next;
            ::operator delete(block);
        }
}

} // namespace

void* Take(std::size_t bytes) {
    if (bytes > LargestBlock)
        return ::operator new(bytes);
    const int index = SizeIndex(bytes);
    const std::size_t size = BlockSize(index);
    if (!areShelvesGone)
        if (Shelf& shelf = shelves.bySize[index]; FreeBlock* block = shelf.first) {
            Unpoison(block, size);
            shelf.first = block->next;
            --shelf.count;
            return HandOut(block, bytes, size);
        }
    return HandOut(::operator new(size), bytes, size);
}

void Give(void* block, std::size_t bytes) noexcept {
    if (!block)
        return;
    if (bytes > LargestBlock) {
        ::operator delete(block);
        return;
    }
    const int index = SizeIndex(bytes);
    const std::size_t size = BlockSize(index);
    Unpoison(block, size);
    if (areShelvesGone) {
        ::operator delete(block);
        return;
    }
    Shelf& shelf = shelves.bySize[index];
    if (shelf.count * size >= KeptBytesOfASize) {
        ::operator delete(block);
        return;
    }
    shelf.first = new (block) FreeBlock{shelf.first};
    ++shelf.count;
    Poison(block, size);
}

std::size_t KeptBlocks() {
    std::size_t count = 0;
    if (!areShelvesGone)
        for (const Shelf& shelf : shelves.bySize)
            count += shelf.count;
    return count;
}

} // namespace engine::recycled
