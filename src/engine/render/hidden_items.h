#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// How many of a finished list's first items a later one hides wholly: those drawn before the last item that paints
/// every pixel of the screen opaque outside any mask, as a cover does while it hides a change of screen. Nothing of
/// them shows, so a list without them draws the same picture, pixel for pixel.
std::size_t HiddenItemCount(std::span<const DrawItem> items, Vector2Int screenSize);

/// Finds the items whose every pixel lies within the covers of items drawn after them (of the largest few): those
/// paint them all opaque whatever lay below, so a drawing without them makes the same picture, pixel for
/// pixel, while the rasteriser shades none of their fragments. What shapes a mask, or erases one, is never hidden,
/// since what follows it reads the stencil. Returns how many are hidden. It keeps its room between calls.
class HiddenItems {
public:
    std::size_t Find(std::span<const DrawItem> items);
    bool IsHidden(std::size_t item) const { return _hidden[item] != 0; }

private:
    /// The largest covers of the items already passed, from the last back.
    std::vector<PixelBox> _covers;
    std::vector<std::uint8_t> _hidden;
};

} // namespace engine
