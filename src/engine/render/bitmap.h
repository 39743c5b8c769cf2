// A picture in memory: a rasterised sprite or glyph on its way into the atlas.
#pragma once

#include <cstdint>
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
};

} // namespace engine
