/*
 * Turns a sprite, a rectangle and a paint into quads or a triangle fan on a draw list. The drawing
 * functions first ask the list whether the rectangle would show, then choose a raster from the
 * size on screen, then add geometry whose texture coordinates run from 0 to 1 across the picture,
 * from the bottom-left. Sliced and filled drawing fall back to the plain stretched quad when there
 * are no borders or the fill is complete.
 */
#include "engine/render/sprite_drawing.h"

#include "engine/render/sprite.h"

namespace engine {

namespace {

/// Screen pixels to each of the picture's, for drawing it over `drawnSize` local units.
float ScaleFor(const DrawList& list, const Sprite& sprite, Vector2 drawnSize) {
    // A picture that is stretched far along one axis, such as a gradient strip, gains nothing from more pixels.
    const Vector2 scale = glm::abs(drawnSize) * list.PixelsPerAxisUnit() / sprite.Size();
    // Scales of 4 and 0.5 give min(4, 2 * 0.5) = 1, while 4 and 3 give 4.
    return std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y));
}

} // namespace

AtlasRegion RegionFor(const DrawList& list, const Sprite* sprite, Vector2 drawnSize) {
    if (!sprite)
        return {};
    return sprite->Region(list, ScaleFor(list, *sprite, drawnSize));
}

const AtlasRegion& RegionFor(const DrawList& list, const Sprite& sprite, Vector2 drawnSize, RasterChoice& last) {
    return sprite.Region(list, ScaleFor(list, sprite, drawnSize), last);
}

namespace {

Vertex VertexAt(const Rect& rect, Vector2 uv) {
    return {{rect.Min() + rect.Size() * uv, 0}, uv};
}

void DrawSector(DrawList& list, const AtlasRegion& region, const Rect& rect, const Paint& paint, const Fill& fill) {
    const float sweep = 360 * Clamp01(fill.amount);
    // The wrap matters because the corner loop starts at 45. A reversed quarter from the top has
    // first = -90, which becomes 270, so the corner at 315 is still met.
    const float first = Repeat(fill.isReversed ? fill.startAngle - sweep : fill.startAngle, 360);
    const auto rimAt = [&](float degrees) {
        const Vector2 direction{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
        // Dividing by the larger component pushes the point from the unit circle out to the edge
        // of the square: 45 degrees gives the corner (1, 1).
        return VertexAt(rect, 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // The centre, two ends and at most four corners strictly inside a full sweep make seven
    // vertices, within the eight here.
    std::array<Vertex, 8> fan{VertexAt(rect, {0.5f, 0.5f}), rimAt(first)};
    std::size_t count = 2;
    for (int corner = 45; static_cast<float>(corner) < first + sweep; corner += 90) {
        if (static_cast<float>(corner) > first)
            fan[count++] = rimAt(static_cast<float>(corner));
    }
    fan[count++] = rimAt(first + sweep);
    list.AddFan(std::span(fan).first(count), region, paint);
}

} // namespace

void DrawSprite(DrawList& list, const Sprite* sprite, const Rect& rect, const Paint& paint) {
    if (list.WouldShow(rect, paint))
        list.AddQuad(rect, RegionFor(list, sprite, rect.Size()), paint);
}

void DrawSprite(DrawList& list, const Sprite& sprite, const Rect& rect, const Paint& paint, RasterChoice& last) {
    if (list.WouldShow(rect, paint))
        list.AddQuad(rect, RegionFor(list, sprite, rect.Size(), last), paint);
}

void DrawSlicedSprite(DrawList& list, const Sprite* sprite, const Rect& rect, const Paint& paint, float unitsPerPixel,
                      bool fillCenter) {
    if (!sprite || sprite->GetBorder() == Border{})
        return DrawSprite(list, sprite, rect, paint);
    if (rect.width <= 0 || rect.height <= 0 || !list.WouldShow(rect, paint))
        return;

    const Vector2 low{sprite->GetBorder().left, sprite->GetBorder().bottom};
    const Vector2 high{sprite->GetBorder().right, sprite->GetBorder().top};
    // Both axes shrink together, so that round corners stay round.
    float scale = unitsPerPixel;
    for (int axis = 0; axis < 2; ++axis) {
        // Sizes are positive by now, so a axis without borders never gets here to divide by zero.
        // The second axis is tested against the scale that the first may have lowered, so the
        // smaller one wins: borders of 10 + 10 on a width of 10 give 0.5.
        if ((low[axis] + high[axis]) * scale > rect.Size()[axis])
            scale = rect.Size()[axis] / (low[axis] + high[axis]);
    }

    // Chosen for the scale of the borders, not for the stretched middle.
    const AtlasRegion region = sprite->Region(list, scale * list.PixelsPerUnit());
    const std::array<Vector2, 4> cuts{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vector2, 4> uvs{Vector2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vector2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto corner = [&](int x, int y) {
                return Vertex{{cuts[column + x].x, cuts[row + y].y, 0}, {uvs[column + x].x, uvs[row + y].y}};
            };
            if (fillCenter || row != 1 || column != 1)
                list.AddQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, region, paint);
        }
    }
}

void DrawFilledSprite(DrawList& list, const Sprite* sprite, const Rect& rect, const Paint& paint, const Fill& fill) {
    if (fill.amount >= 1)
        return DrawSprite(list, sprite, rect, paint);
    // Written as a negation so that a NaN amount also draws nothing.
    if (!(fill.amount > 0) || !list.WouldShow(rect, paint))
        return;

    // Sized for the whole rectangle, so a changing amount does not alter the scale asked for.
    const AtlasRegion region = RegionFor(list, sprite, rect.Size());
    if (fill.method == FillMethod::Radial)
        return DrawSector(list, region, rect, paint, fill);

    // A reversed horizontal fill of 0.25 starts at 0.75 and covers the right quarter; the same
    // part cuts both the rectangle and the picture.
    const float start = fill.isReversed ? 1 - fill.amount : 0;
    const Rect part =
        fill.method == FillMethod::Horizontal ? Rect{start, 0, fill.amount, 1} : Rect{0, start, 1, fill.amount};
    list.AddQuad(Rect::FromCorners(rect.Min() + rect.Size() * part.Min(), rect.Min() + rect.Size() * part.Max()),
                 region, paint, part);
}

} // namespace engine
