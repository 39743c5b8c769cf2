// Thick lines through points, as drawn by lines and trails. They lie flat in the x-y plane of the list's transform.
#pragma once

#include <span>

#include "engine/render/draw_list.h"

namespace engine {

class Sprite;

struct RibbonPoint {
    Vector3 position;
    float width = 0;
    Color color = Color::White();
};

/// Joins are round. The middle column of `profile`, if given, is the line's cross-section; without one the line is a
/// flat colour with smooth edges.
void DrawRibbon(DrawList& list, std::span<const RibbonPoint> points, const Sprite* profile, const Paint& paint,
                bool hasRoundEnds);

} // namespace engine
