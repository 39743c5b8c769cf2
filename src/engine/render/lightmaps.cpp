/*
 * Draws a sprite tinted by baked light, which it carries as vertex colours on a grid of quads.
 * DrawLitSprite asks Lightmaps::Sample for the light at each corner, and Sample blends four pixels
 * of the slot's picture, rasterised on first use and then kept in `_rasters`.
 */
#include "engine/render/lightmaps.h"

#include "engine/core/context.h"
#include "engine/render/sprite_drawing.h"

namespace engine {

namespace {

/// Light is smooth, so a raster this small and a grid of this many cells across a drawable carry it.
constexpr Vector2Int RasterSize{64, 64};
constexpr int GridCells = 8;

// The channels are stored multiplied by alpha, so dividing by it gives the full colour back: r 64
// at a 128 becomes 0.5. A clear pixel has no colour to recover and counts as white, which also
// avoids dividing by 0.
Color ColorOf(const Pixel& pixel) {
    if (pixel.a == 0)
        return Color::White();
    const float alpha = pixel.a / 255.0f;
    return {pixel.r / 255.0f / alpha, pixel.g / 255.0f / alpha, pixel.b / 255.0f / alpha, 1};
}

} // namespace

// The pointer holds until a later call adds a raster, since the vector may then move its elements.
const Bitmap* Lightmaps::RasterOf(const Sprite& sprite) const {
    for (const Raster& raster : _rasters)
        if (raster.sprite == &sprite)
            return &raster.bitmap;
    return &_rasters.emplace_back(&sprite, sprite.Rasterise(RasterSize)).bitmap;
}

Color Lightmaps::Sample(int slot, Vector2 uv) const {
    if (slot < 0 || slot >= static_cast<int>(_table.size()) || !_table[slot].lightmapColor)
        return Color::White();
    const Bitmap& bitmap = *RasterOf(*_table[slot].lightmapColor);
    // Bilinear, between the centres of the pixels; rows run from the top.
    const Vector2 at = glm::clamp(Vector2(uv.x, 1 - uv.y), 0.0f, 1.0f) * Vector2(bitmap.size) - 0.5f;
    // With 64 columns, u 0.5 lands at 31.5 and mixes columns 31 and 32 evenly. At u 0 it lands at
    // -0.5, where the clamps leave column 0 alone.
    const Vector2Int low = glm::clamp(Vector2Int(glm::floor(at)), Vector2Int(0), bitmap.size - 1);
    const Vector2Int high = glm::min(low + 1, bitmap.size - 1);
    const Vector2 t = glm::clamp(at - Vector2(low), 0.0f, 1.0f);
    auto pixel = [&](int x, int y) { return ColorOf(bitmap.pixels[static_cast<std::size_t>(y) * bitmap.size.x + x]); };
    const Color top = LerpUnclamped(pixel(low.x, low.y), pixel(high.x, low.y), t.x);
    const Color bottom = LerpUnclamped(pixel(low.x, high.y), pixel(high.x, high.y), t.x);
    return LerpUnclamped(top, bottom, t.y);
}

void DrawLitSprite(DrawList& list, const Sprite* sprite, const Rect& rect, const Paint& paint, int slot,
                   Vector4 scaleOffset) {
    if (!list.WouldShow(rect, paint))
        return;
    const AtlasRegion region = RegionFor(list, sprite, rect.Size());
    const Lightmaps& lightmaps = Service<Lightmaps>();
    // Neighbouring cells compute a shared corner from the same column and row, so their light
    // meets without a seam.
    auto vertexAt = [&](int column, int row) {
        const Vector2 uv = Vector2(column, row) / static_cast<float>(GridCells);
        const Color light =
            lightmaps.Sample(slot, uv * Vector2(scaleOffset.x, scaleOffset.y) + Vector2(scaleOffset.z, scaleOffset.w));
        return Vertex{{rect.Min() + rect.Size() * uv, 0}, uv, light.WithAlpha(1)};
    };
    for (int row = 0; row < GridCells; ++row)
        for (int column = 0; column < GridCells; ++column)
            list.AddQuad({vertexAt(column, row), vertexAt(column + 1, row), vertexAt(column + 1, row + 1),
                          vertexAt(column, row + 1)},
                         region, paint);
}

} // namespace engine
