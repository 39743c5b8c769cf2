#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// How many of a finished list's first items a later one hides wholly: those drawn before the last item that paints
/// every pixel of the screen opaque outside any mask, as a cover does while it hides a change of screen. Nothing of
/// them shows, so a list without them draws the same picture, pixel for pixel.
std::size_t HiddenItemCount(std::span<const DrawItem> items, Vector2Int screenSize);

/// Finds the items of a list whose every pixel lies within the covers (DrawItem::cover) of items drawn after it: those
/// paint each of those pixels opaque whatever lay below, so a drawing without the hidden ones makes the same picture,
/// pixel for pixel, and shades none of their fragments. The covers of several items add up, as the floors of a board's
/// cells hide the kerbs below them together. What shapes or erases a mask is never hidden, since what follows reads
/// the stencil. It keeps its room between calls.
class HiddenItems {
public:
    /// Returns how many are hidden.
    std::size_t Find(std::span<const DrawItem> items, Vector2Int screenSize);
    /// Of the items of the last Find.
    bool IsHidden(std::size_t item) const { return _hidden[item] != 0; }

private:
    /// Marks the box's pixels as covered.
    void Cover(const PixelBox& box);
    /// Whether every pixel of the box is covered.
    bool IsCovered(const PixelBox& box) const;

    /// A bit for each pixel of the screen, a row after another, each row in whole words.
    std::vector<std::uint64_t> _covered;
    std::size_t _wordsPerRow = 0;
    std::vector<std::uint8_t> _hidden;
};

} // namespace engine
