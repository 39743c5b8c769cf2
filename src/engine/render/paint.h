// How a shape is coloured. Everything here travels with the vertices, so shapes that differ in it share a draw call.
#pragma once

#include "engine/core/math.h"

namespace engine {

/// Reads the picture as a distance field: 0.5 on the edge, rising inwards.
struct DistanceField {
    /// Screen pixels over which the stored value would run from 0 to 1. Zero: the picture is not a distance field.
    float rangeInPixels = 0;
    /// In screen pixels, outside the edge; less than half the range.
    float outlineWidth = 0;
    /// Its alpha is not used: an outline fades with the tint.
    Color outlineColor;
};

struct Paint {
    Color tint = Color::White();
    /// 0 to 1: towards white.
    float flash = 0;
    /// 0 to 1: towards the shadow colour.
    float dim = 0;
    /// Adds light to what is behind instead of covering it.
    bool isAdditive = false;
    DistanceField field;
};

} // namespace engine
