#include "engine/render/sprite.h"

#include "engine/render/draw_list.h"

namespace engine {

namespace {

constexpr Vector2 DesignSize{1080, 1920};

/// How far a raster may be enlarged before it looks soft, and reduced before it shimmers.
constexpr float MostEnlargement = 1.1f;
constexpr float MostReduction = 2;

/// The scale of the design size on this screen.
float NaturalScale(Vector2Int screenSize) {
    const Vector2 fit = Vector2(screenSize) / DesignSize;
    return std::min(fit.x, fit.y);
}

/// Steps are half an octave apart, and one is exactly the scale of the design size on this screen.
float RasterScale(float wanted, Vector2Int screenSize) {
    constexpr float LowestStep = -8, HighestStep = 4;
    const float natural = NaturalScale(screenSize);
    const float step = std::ceil(2 * std::log2(wanted / MostEnlargement / natural));
    return natural * std::exp2((step > LowestStep ? std::min(step, HighestStep) : LowestStep) / 2);
}

} // namespace

Sprite::Sprite(std::string svg) : _picture(std::move(svg)) {}

Rect Sprite::WorldRect() const {
    const Vector2 size = Size() / PixelsPerUnit;
    return Rect::FromCorners(-Pivot() * size, (1.0f - Pivot()) * size);
}

AtlasRegion Sprite::Region(const DrawList& list, float scale) const {
    TextureAtlas& atlas = list.Atlas();
    const float step = std::min(RasterScale(scale, list.ScreenSize()), LargestStep(atlas));
    if (const Raster* raster = ServingRaster(atlas, scale, step))
        return raster->region;

    const RasterWish wish = WishAt(scale, step);
    if (list.DefersRasters()) {
        list.Wish(wish);
        return AtlasRegion{.generation = atlas.Generation()};
    }
    AddRaster(atlas, wish, _picture.Rasterise(wish.size));
    return ServingRaster(atlas, scale, step)->region;
}

std::optional<RasterWish> Sprite::GrownWish(const TextureAtlas& atlas, Vector2Int screenSize,
                                            const RasterWish& wish) const {
    const float natural = std::min(NaturalScale(screenSize), LargestStep(atlas));
    if (wish.sprite != this || wish.step >= natural)
        return std::nullopt;
    return NaturalWish(atlas, screenSize);
}

std::optional<RasterWish> Sprite::NaturalWish(const TextureAtlas& atlas, Vector2Int screenSize) const {
    const float natural = std::min(NaturalScale(screenSize), LargestStep(atlas));
    if (ServingRaster(atlas, natural, natural))
        return std::nullopt;
    return WishAt(natural, natural);
}

void Sprite::AddRaster(TextureAtlas& atlas, const RasterWish& wish, Bitmap bitmap) const {
    if (ServingRaster(atlas, wish.scale, wish.step))
        return;
    const bool isWhite = std::ranges::all_of(bitmap.pixels, [](Pixel p) { return p == Pixel{255, 255, 255, 255}; });
    const AtlasRegion region = isWhite ? AtlasRegion{.generation = atlas.Generation()} : atlas.Add(std::move(bitmap));
    _rasters.insert(std::ranges::lower_bound(_rasters, wish.step, {}, &Raster::scale), {wish.step, region});
}

float Sprite::LargestStep(const TextureAtlas& atlas) const {
    return static_cast<float>(atlas.MaxPictureSize()) / std::max(Size().x, Size().y);
}

RasterWish Sprite::WishAt(float scale, float step) const {
    return {.sprite = this, .scale = scale, .step = step, .size = glm::max(Vector2Int(glm::round(Size() * step)), 1)};
}

const Sprite::Raster* Sprite::ServingRaster(const TextureAtlas& atlas, float scale, float step) const {
    if (!_rasters.empty() && !atlas.Holds(_rasters.front().region))
        _rasters.clear();
    const auto raster = std::ranges::lower_bound(_rasters, step, {}, &Raster::scale);
    return raster != _rasters.end() && raster->scale <= std::max(step, scale * MostReduction) ? &*raster : nullptr;
}

} // namespace engine
