#include "engine/platform/sdl_memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>

#include <malloc.h>

#include <SDL.h>

namespace engine {

namespace {

// These wrap the C library's allocator, which SDL uses by default, so memory taken before they are set is freed by
// them as well.
void* ZeroedAllocation(std::size_t size) {
    return std::calloc(1, std::max<std::size_t>(size, 1));
}

void* ZeroedArray(std::size_t count, std::size_t size) {
    return std::calloc(count, size);
}

void* ZeroedReallocation(void* memory, std::size_t size) {
    const std::size_t before = memory != nullptr ? malloc_usable_size(memory) : 0;
    auto* const moved = static_cast<unsigned char*>(std::realloc(memory, size));
    if (moved != nullptr) {
        const std::size_t after = malloc_usable_size(moved);
        if (after > before)
            std::memset(moved + before, 0, after - before);
    }
    return moved;
}

void Release(void* memory) {
    std::free(memory);
}

} // namespace

void ZeroSdlAllocations() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (SDL_SetMemoryFunctions(ZeroedAllocation, ZeroedArray, ZeroedReallocation, Release) != 0)
            throw std::runtime_error(std::string("SDL's memory cannot be set: ") + SDL_GetError());
    });
}

} // namespace engine
