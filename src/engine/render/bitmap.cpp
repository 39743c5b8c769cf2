/*
 * Looks up pixels by their position from the bottom-left in rows stored from the top, and writes
 * the picture as a PNG.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

namespace engine {

Pixel Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y)
        throw std::out_of_range(fmt::format("({}, {}) is outside a {}x{} picture", x, y, size.x, size.y));
    // In a 4x3 picture, (1, 0) reads index 2 * 4 + 1 = 9, in the last stored row.
    return pixels[static_cast<std::size_t>(size.y - 1 - y) * size.x + x];
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // The surface borrows the pixels rather than copying them, so they must outlive it.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                           size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace engine
