#include "engine/render/hidden_items.h"

#include <algorithm>
#include <array>

namespace engine {

std::size_t HiddenItemCount(std::span<const DrawItem> items, Vector2Int screenSize) {
    const PixelBox screen = PixelBox::Whole(screenSize);
    if (screen.IsEmpty())
        return 0;
    for (std::size_t item = items.size(); item-- > 0;) {
        const DrawItem& drawn = items[item];
        // Within a mask, the stencil decides which of its pixels are painted.
        const bool isUnmasked = drawn.state.stencil == BatchState::Stencil::Test && drawn.state.stencilBits == 0;
        if (isUnmasked && !drawn.cover.IsEmpty() && drawn.cover.Contains(screen))
            return item;
    }
    return 0;
}

namespace {

/// Whether every pixel of `box` lies within one or more of the covers. A box that they would cut into too many
/// pieces counts as not covered.
bool IsCovered(const PixelBox& box, std::span<const PixelBox> covers) {
    constexpr std::size_t MostPieces = 8;
    std::array<PixelBox, MostPieces> pieces;
    std::size_t count = 0;
    pieces[count++] = box;
    for (const PixelBox& cover : covers) {
        for (std::size_t index = 0; index < count;) {
            const PixelBox piece = pieces[index];
            if (!piece.Overlaps(cover)) {
                ++index;
                continue;
            }
            // What lies below and above the cover, and beside it between those.
            const int low = std::max(piece.min.y, cover.min.y), high = std::min(piece.max.y, cover.max.y);
            const std::array<PixelBox, 4> outside{{{piece.min, {piece.max.x, cover.min.y}},
                                                   {{piece.min.x, cover.max.y}, piece.max},
                                                   {{piece.min.x, low}, {cover.min.x, high}},
                                                   {{cover.max.x, low}, {piece.max.x, high}}}};
            pieces[index] = pieces[--count];
            for (const PixelBox& part : outside) {
                if (part.IsEmpty())
                    continue;
                if (count == pieces.size())
                    return false;
                // After the pieces still to be cut: this cover overlaps none of these.
                pieces[count++] = part;
            }
        }
        if (count == 0)
            return true;
    }
    return false;
}

} // namespace

std::size_t HiddenItems::Find(std::span<const DrawItem> items) {
    // A busy screen has some hundred covers, many small; only the largest are looked at for each item, so that the
    // search stays short however many there are.
    constexpr std::size_t MostCovers = 48;
    _hidden.assign(items.size(), 0);
    _covers.clear();
    if (_covers.capacity() < MostCovers)
        _covers.reserve(MostCovers);
    std::size_t count = 0;
    for (std::size_t item = items.size(); item-- > 0;) {
        const DrawItem& drawn = items[item];
        if (drawn.state.stencil != BatchState::Stencil::Test)
            continue;
        if (!_covers.empty() && IsCovered(drawn.bounds, _covers)) {
            _hidden[item] = 1;
            ++count;
            continue;
        }
        const PixelBox& cover = drawn.cover;
        if (cover.IsEmpty())
            continue;
        if (_covers.size() < MostCovers) {
            _covers.push_back(cover);
            continue;
        }
        // The smallest gives way to a larger one.
        const auto smallest = std::ranges::min_element(_covers, {}, &PixelBox::Area);
        if (smallest->Area() < cover.Area())
            *smallest = cover;
    }
    return count;
}

} // namespace engine
