// Trims a quad of a picture to the part that can change a pixel, so that the wide clear margins of many pictures cost
// no fill.
#pragma once

#include <cstring>

#include "engine/render/paint.h"
#include "engine/render/texture_atlas.h"

namespace engine {

/// The part of a picture that is all of it.
constexpr Rect WholePart{0, 0, 1, 1};

/// Whether `part` is all of the picture, bit for bit.
inline bool IsWholePicture(const Rect& part) {
    return std::memcmp(&part, &WholePart, sizeof(Rect)) == 0;
}

/// A quad that stretches `part` of a picture, in the picture's own coordinates, over `rect`.
struct QuadPart {
    Rect rect, part;
};

/// Of the quad that stretches `part` of the region's picture over `rect`, the piece that can show anything: outside
/// the region's visible box every read of the picture gives a texel that is naught in all four channels, and a paint
/// that reads no distance field, or one of at least a pixel's range, turns that into a colour and alpha of naught,
/// which leaves the pixel as it was. Each axis is cut in proportion, in the quad's own space, so that every pixel that
/// is drawn still reads the picture where it read it before; a side that loses nothing keeps its values as they were.
/// A quad that can show nothing comes back with a rectangle of no size. Flat colours are not cut.
QuadPart VisiblePart(const Rect& rect, const AtlasRegion& region, const Paint& paint, const Rect& part);
/// Whether VisiblePart leaves the quad as it is without looking further: a flat colour, a distance field of less than
/// a pixel's range, which raises even a naught texel above naught, or the whole of a picture that the atlas found to
/// be cut nowhere, as most quads are. Inlined, since every quad asks it.
inline bool IsLeftUncut(const AtlasRegion& region, const Paint& paint, const Rect& part) {
    const float range = paint.field.rangeInPixels;
    const VisibleShares& known = region.wholeShares;
    return region.page == AtlasRegion::SolidPage || !(range <= 0 || range >= 1) ||
           (known.isKnown && known.isWhole && IsWholePicture(part));
}
/// What VisiblePart finds along each axis for a quad of the region's whole picture, which the atlas keeps with the
/// region; it is the same whatever the rectangle.
VisibleShares WholeVisibleShares(const AtlasRegion& region);

} // namespace engine
