// A picture in memory: a rasterised sprite on its way into the atlas, or a frame that was read back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    Vector2Int size;
    /// Row by row from the top.
    std::vector<Pixel> pixels;

    /// The pixel at a screen position, counted from the bottom-left corner.
    Pixel At(int x, int y) const;
    /// Makes missing folders. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace engine
