#include "engine/core/recycled.h"

#include <array>
#include <bit>

namespace engine::recycled {

namespace {

constexpr std::size_t SmallestBlock = 16;
constexpr int Sizes = std::bit_width(LargestBlock / SmallestBlock);
/// How much of each size a thread keeps; what is given back beyond it goes to the heap.
constexpr std::size_t KeptBytesOfASize = std::size_t{512} * 1024;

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
            shelf.first = block->next;
            ::operator delete(block);
        }
}

int SizeIndex(std::size_t bytes) {
    return bytes <= SmallestBlock ? 0 : std::bit_width((bytes - 1) / SmallestBlock);
}

std::size_t BlockSize(int index) {
    return SmallestBlock << index;
}

} // namespace

void* Take(std::size_t bytes) {
    if (bytes > LargestBlock)
        return ::operator new(bytes);
    const int index = SizeIndex(bytes);
    if (!areShelvesGone)
        if (Shelf& shelf = shelves.bySize[index]; FreeBlock* block = shelf.first) {
            shelf.first = block->next;
            --shelf.count;
            return block;
        }
    return ::operator new(BlockSize(index));
}

void Give(void* block, std::size_t bytes) noexcept {
    if (!block)
        return;
    if (bytes > LargestBlock || areShelvesGone) {
        ::operator delete(block);
        return;
    }
    const int index = SizeIndex(bytes);
    Shelf& shelf = shelves.bySize[index];
    if (shelf.count * BlockSize(index) >= KeptBytesOfASize) {
        ::operator delete(block);
        return;
    }
    shelf.first = new (block) FreeBlock{shelf.first};
    ++shelf.count;
}

std::size_t KeptBlocks() {
    std::size_t count = 0;
    if (!areShelvesGone)
        for (const Shelf& shelf : shelves.bySize)
            count += shelf.count;
    return count;
}

} // namespace engine::recycled
