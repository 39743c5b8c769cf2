// The scene's baked light: pictures by which drawables that name a slot of the table are multiplied, reached as
// `Service<Lightmaps>()`. A drawable's scale-offset picks the part of the slot's picture that covers it.
#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

enum class LightmapsMode { NonDirectional, CombinedDirectional };
BOOST_DESCRIBE_ENUM(LightmapsMode, NonDirectional, CombinedDirectional)

/// One slot of the table. Only the colour picture shows; the direction and the shadow mask are kept for those who read
/// them.
struct LightmapData {
    Ref<Sprite> lightmapColor;
    Ref<Sprite> lightmapDir;
    Ref<Sprite> shadowMask;
};

class Lightmaps {
public:
    const std::vector<LightmapData>& Table() const { return _table; }
    void SetTable(std::vector<LightmapData> table) { _table = std::move(table); }
    LightmapsMode Mode() const { return _mode; }
    void SetMode(LightmapsMode mode) { _mode = mode; }

    /// The light at a point of a slot's colour picture, from (0, 0) at its bottom-left to (1, 1); white for a slot
    /// that the table lacks.
    Color Sample(int slot, Vector2 uv) const;

private:
    struct Raster {
        const Sprite* sprite = nullptr;
        Bitmap bitmap;
    };
    const Bitmap* RasterOf(const Sprite& sprite) const;

    std::vector<LightmapData> _table;
    LightmapsMode _mode = LightmapsMode::NonDirectional;
    mutable std::vector<Raster> _rasters;
};

/// Draws a stretched sprite multiplied by the part (scale x, y, then offset x, y) of a lightmap slot's picture.
void DrawLitSprite(DrawList& list, const Sprite* sprite, const Rect& rect, const Paint& paint, int slot,
                   Vector4 scaleOffset);

} // namespace engine
