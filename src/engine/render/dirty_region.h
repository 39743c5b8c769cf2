// The part of a picture that has to be drawn again: a few upright boxes of whole pixels, gathered from the places where
// a frame differs from the last, and merged so that the redrawing stays cheap.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Whole pixels from `min` up to, not including, `max`; empty when either side is not positive.
struct PixelBox {
    Vector2Int min, max;

    static PixelBox Whole(Vector2Int size) { return {{}, size}; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    long long Area() const { return IsEmpty() ? 0 : static_cast<long long>(max.x - min.x) * (max.y - min.y); }
    bool Overlaps(const PixelBox& other) const;
    /// Empty when the two do not overlap.
    PixelBox Intersection(const PixelBox& other) const;
    /// The least box around both.
    PixelBox Union(const PixelBox& other) const;
    /// Whether every pixel of `other` is one of this box's; an empty box lies within any.
    bool Contains(const PixelBox& other) const {
        return other.IsEmpty() ||
               (glm::all(glm::lessThanEqual(min, other.min)) && glm::all(glm::lessThanEqual(other.max, max)));
    }
    bool operator==(const PixelBox&) const = default;
};

class DirtyRegion {
public:
    /// The boxes are drawn together, but each one more costs a little to find what touches it, so there are never more.
    static constexpr std::size_t MostBoxes = 32;
    /// While changes come in, as many boxes are kept before the next is merged into the nearest at once, so that
    /// finishing stays quick however many came.
    static constexpr std::size_t MostGathered = 2 * MostBoxes;
    /// Beyond this share of the screen, one pass over the whole of it is cheaper than several.
    static constexpr double WholeShare = 0.6;
    /// The most pieces that covers may cut one box into.
    static constexpr std::size_t MostPieces = 16;

    /// Empties the region, keeping its memory, for a screen of that size.
    void Begin(Vector2Int screenSize);
    /// Marks the whole screen.
    void AddWhole();
    /// The part of `box` that lies on the screen.
    void Add(const PixelBox& box);
    /// The part of `box` that lies on the screen and outside every one of `covers`: what something opaque and
    /// unchanged is drawn over needs no drawing again. A box that the covers would cut into too many pieces is added
    /// whole.
    void Add(const PixelBox& box, std::span<const PixelBox> covers);
    /// Merges the boxes into at most MostBoxes, or into the whole screen when they would cover most of it.
    void Finish();

    bool IsEmpty() const { return _boxes.empty(); }
    Vector2Int ScreenSize() const { return _screenSize; }
    bool IsWhole() const { return _boxes.size() == 1 && _boxes[0] == PixelBox::Whole(_screenSize); }
    /// Apart from each other once finished.
    std::span<const PixelBox> Boxes() const { return _boxes; }

private:
    /// Takes in every box that the one at `index` overlaps, until none does.
    void Absorb(std::size_t index);
    /// Of the boxes from `from` on, the one whose union with `box` adds the fewest pixels that need no drawing.
    std::size_t Nearest(const PixelBox& box, std::size_t from) const;

    Vector2Int _screenSize;
    std::vector<PixelBox> _boxes;
};

} // namespace engine
