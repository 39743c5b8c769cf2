// The ways in which a sprite covers a rectangle: stretched, nine-sliced or partly filled. Rectangles are in the space
// of the list's current transform, and each function picks a raster of the sprite that suits its size on screen.
#pragma once

#include <boost/describe.hpp>

#include "engine/render/draw_list.h"

namespace engine {

class Sprite;
struct RasterChoice;

enum class FillMethod { Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial)

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    /// 0 to 1.
    float amount = 1;
    /// Fills from the right, from the top or anticlockwise, instead of from the left, from the bottom or clockwise.
    bool isReversed = false;
    /// Where a radial fill begins: degrees clockwise from the top.
    float startAngle = 0;
};

/// The raster of a sprite that suits drawing it over `drawnSize` local units; none for no sprite.
AtlasRegion RegionFor(const DrawList& list, const Sprite* sprite, Vector2 drawnSize);
/// The same for a sprite, found again in what the drawable keeps of its last (Sprite::Region).
const AtlasRegion& RegionFor(const DrawList& list, const Sprite& sprite, Vector2 drawnSize, RasterChoice& last);

// In all of these, no sprite means a flat colour.

void DrawSprite(DrawList& list, const Sprite* sprite, const Rect& rect, const Paint& paint);
/// The same for a sprite, whose raster is found again in what the drawable keeps of its last.
void DrawSprite(DrawList& list, const Sprite& sprite, const Rect& rect, const Paint& paint, RasterChoice& last);

/// Keeps the sprite's borders at `unitsPerPixel` local units for each of its pixels, and stretches what lies between.
/// Borders shrink when the rectangle is too small for them.
void DrawSlicedSprite(DrawList& list, const Sprite* sprite, const Rect& rect, const Paint& paint,
                      float unitsPerPixel = 1, bool fillCenter = true);

void DrawFilledSprite(DrawList& list, const Sprite* sprite, const Rect& rect, const Paint& paint, const Fill& fill);

} // namespace engine
