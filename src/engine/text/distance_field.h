#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Turns a shape's coverage into each pixel's distance from its edge: 128 on the edge, 255 at `spread` pixels inside
/// and 0 as far outside.
std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, Vector2Int size, float spread);

} // namespace engine
