#include "engine/render/sprite.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/render/draw_list.h"

namespace engine {

namespace {

constexpr Vector2 DesignSize{1080, 1920};

/// How far a raster may be enlarged before it looks soft, and reduced before it shimmers.
constexpr float MostEnlargement = 1.1f;
constexpr float MostReduction = 2;
/// How far a raster may be enlarged to stand in for a frame while the one for its step is made: from the step
/// below, with room for the rounding of the steps.
constexpr float MostStandInEnlargement = 1.5f;

/// The scale of the design size on this screen.
float NaturalScale(Vector2Int screenSize) {
    const Vector2 fit = Vector2(screenSize) / DesignSize;
    return std::min(fit.x, fit.y);
}

/// What the step of a raster for drawing at `wanted` is found from.
float StepRatio(float wanted, float natural) {
    return wanted / MostEnlargement / natural;
}

constexpr std::size_t StepCount = HighestHalfOctave - LowestHalfOctave + 1;

// Both tables are worked out as the program starts, by the library itself: the compiler's own maths, which might
// round otherwise, never sees a constant to fold (the volatile reads).

/// For each step but the highest, the largest ratio whose step is at most that one. They are found with the maths
/// library's own log2, so that the steps that they give are those that it gives, to the bit: only the order of its
/// answers counts, which is that of the ratios.
std::array<float, StepCount - 1> FindStepBounds() {
    std::array<float, StepCount - 1> bounds{};
    for (std::size_t index = 0; index < bounds.size(); ++index) {
        const auto step = static_cast<float>(LowestHalfOctave + static_cast<int>(index));
        // Over the bit patterns of the positive floats, which run in the order of their values.
        std::uint32_t atMost = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::denorm_min());
        std::uint32_t above = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity());
        while (above - atMost > 1) {
            const std::uint32_t middle = atMost + (above - atMost) / 2;
            const volatile float ratio = std::bit_cast<float>(middle);
            (std::ceil(2 * std::log2(ratio)) <= step ? atMost : above) = middle;
        }
        bounds[index] = std::bit_cast<float>(atMost);
    }
    return bounds;
}

std::array<float, StepCount> FindStepScales() {
    std::array<float, StepCount> scales{};
    for (std::size_t index = 0; index < scales.size(); ++index) {
        const volatile float exponent = static_cast<float>(LowestHalfOctave + static_cast<int>(index)) / 2;
        scales[index] = std::exp2(exponent);
    }
    return scales;
}

const std::array<float, StepCount - 1> StepBounds = FindStepBounds();
const std::array<float, StepCount> StepScales = FindStepScales();

/// Never naught, which a choice that holds nothing has.
std::uint64_t NewRastersVersion() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace

int HalfOctaveStep(float ratio) {
    // NaN is above no bound.
    int step = LowestHalfOctave;
    for (const float bound : StepBounds)
        step += ratio > bound ? 1 : 0;
    return step;
}

float HalfOctaveScale(int step) {
    return StepScales[static_cast<std::size_t>(std::clamp(step, LowestHalfOctave, HighestHalfOctave) -
                                               LowestHalfOctave)];
}

Sprite::Sprite(std::string svg) : _picture(std::move(svg)), _rastersVersion(NewRastersVersion()) {
    const Vector2 size = Size() / PixelsPerUnit;
    _worldRect = Rect::FromCorners(-Pivot() * size, (1.0f - Pivot()) * size);
}

AtlasRegion Sprite::Region(const DrawList& list, float scale) const {
    TextureAtlas& atlas = list.Atlas();
    const float step = StepFor(atlas, list.ScreenSize(), scale);
    if (const Raster* raster = ServingRaster(atlas, scale, step)) {
        if (raster->scale > step)
            NoteServedAbove(atlas, step);
        // As bytes: the region's own copy goes field by field.
        AtlasRegion region;
        std::memcpy(&region, &raster->region, sizeof(AtlasRegion));
        return region;
    }

    const RasterWish wish = WishAt(scale, step);
    if (const Raster* standIn = StandIn(nullptr, step); standIn && list.MayStandIn(wish)) {
        list.WishStandIn(wish);
        AtlasRegion region;
        std::memcpy(&region, &standIn->region, sizeof(AtlasRegion));
        return region;
    }
    if (list.DefersRasters()) {
        list.Wish(wish);
        return AtlasRegion{.generation = atlas.Generation()};
    }
    AddRaster(atlas, wish, _picture.Rasterise(wish.size));
    return ServingRaster(atlas, scale, step)->region;
}

const AtlasRegion& Sprite::Region(const DrawList& list, float scale, RasterChoice& last) const {
    TextureAtlas& atlas = list.Atlas();
    const Vector2Int screenSize = list.ScreenSize();
    if (last.rastersVersion == _rastersVersion && last.generation == atlas.Generation() &&
        last.screenSize == screenSize) {
        // A NaN ratio lies within no step's bounds, and is looked up.
        const float ratio = StepRatio(scale, last.natural);
        if (last.ratioAbove < ratio && ratio <= last.ratioAtMost && last.leastReach <= scale * MostReduction) {
            if (last.leastReach > -std::numeric_limits<float>::infinity())
                NoteServedAbove(atlas, last.servedStep);
            return last.region;
        }
    }

    const float natural = NaturalScale(screenSize);
    const float ratio = StepRatio(scale, natural);
    const int stepNumber = HalfOctaveStep(ratio);
    const float step = StepAt(atlas, natural, stepNumber);
    if (const Raster* raster = ServingRaster(atlas, scale, step)) {
        const auto index = static_cast<std::size_t>(stepNumber - LowestHalfOctave);
        last.generation = atlas.Generation();
        last.rastersVersion = _rastersVersion;
        last.screenSize = screenSize;
        last.natural = natural;
        last.ratioAbove = index == 0 ? -std::numeric_limits<float>::infinity() : StepBounds[index - 1];
        last.ratioAtMost = index == StepBounds.size() ? std::numeric_limits<float>::infinity() : StepBounds[index];
        // A raster of a higher step serves only while the scale comes near enough to it.
        last.leastReach = raster->scale <= step ? -std::numeric_limits<float>::infinity() : raster->scale;
        last.servedStep = step;
        if (raster->scale > step)
            NoteServedAbove(atlas, step);
        // As bytes: the region's own copy goes field by field, and this is the way that most drawing takes.
        std::memcpy(&last.region, &raster->region, sizeof(AtlasRegion));
        return last.region;
    }

    // Nothing is kept of a choice that did not find its own raster.
    last.rastersVersion = 0;
    const RasterWish wish = WishAt(scale, step);
    if (const Raster* standIn = StandIn(&last.region, step); standIn && list.MayStandIn(wish)) {
        list.WishStandIn(wish);
        std::memcpy(&last.region, &standIn->region, sizeof(AtlasRegion));
        return last.region;
    }
    if (list.DefersRasters()) {
        list.Wish(wish);
        last.region = AtlasRegion{.generation = atlas.Generation()};
        return last.region;
    }
    AddRaster(atlas, wish, _picture.Rasterise(wish.size));
    return Region(list, scale, last);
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

bool Sprite::WouldChangeLookups(const TextureAtlas& atlas, float step) const {
    // Forgets the rasters of an emptied atlas first.
    ServingRaster(atlas, step, step);
    // A lookup finds the lowest raster at or above its own step, so one at a step above this one never finds the new
    // raster, and one at or below it found the raster above only if it served it. The scales of the steps up to this
    // one are at most MostEnlargement times it, give or take the rounding of their ratios, which the margin covers
    // many times over; the next raster above that serves none of them is half an octave beyond.
    constexpr float Margin = 1.01f;
    const auto above = std::ranges::upper_bound(_rasters, step, {}, &Raster::scale);
    if (above == _rasters.end() || above->scale > step * MostEnlargement * MostReduction * Margin)
        return false;
    // A lookup at a step above this one finds what it found, and one at or below it that its own raster served too.
    return _servedRound >= atlas.LiveLookupRound() && _lowestServedAbove <= step;
}

void Sprite::NoteServedAbove(const TextureAtlas& atlas, float step) const {
    // What the lookups of rounds that no list may be copied from any more found is forgotten; the rest is kept
    // together, as the lists of a round that is still live may have been drawn in any of them.
    if (_servedRound < atlas.LiveLookupRound())
        _lowestServedAbove = std::numeric_limits<float>::infinity();
    _servedRound = atlas.LookupRound();
    _lowestServedAbove = std::min(_lowestServedAbove, step);
}

void Sprite::AddRaster(TextureAtlas& atlas, const RasterWish& wish, Bitmap bitmap) const {
    if (ServingRaster(atlas, wish.scale, wish.step))
        return;
    const bool isWhite = std::ranges::all_of(bitmap.pixels, [](Pixel p) { return p == Pixel{255, 255, 255, 255}; });
    const AtlasRegion region = isWhite ? AtlasRegion{.generation = atlas.Generation()} : atlas.Add(std::move(bitmap));
    _rasters.insert(std::ranges::lower_bound(_rasters, wish.step, {}, &Raster::scale), {wish.step, region});
    NoteNewRasters();
}

const Sprite::Raster* Sprite::StandIn(const AtlasRegion* drawn, float step) const {
    // The same bytes, as regions are copied so.
    const auto isDrawn = [&](const Raster& raster) {
        return drawn && std::memcmp(&raster.region, drawn, sizeof(AtlasRegion)) == 0;
    };
    if (const auto last = std::ranges::find_if(_rasters, isDrawn);
        last != _rasters.end() && last->scale * MostStandInEnlargement >= step)
        return &*last;
    // A larger raster, reduced, stays sharp.
    const auto above = std::ranges::lower_bound(_rasters, step, {}, &Raster::scale);
    if (above != _rasters.end())
        return &*above;
    return !_rasters.empty() && _rasters.back().scale * MostStandInEnlargement >= step ? &_rasters.back() : nullptr;
}

void Sprite::NoteNewRasters() const {
    _rastersVersion = NewRastersVersion();
}

float Sprite::StepAt(const TextureAtlas& atlas, float natural, int stepNumber) const {
    return std::min(natural * HalfOctaveScale(stepNumber), LargestStep(atlas));
}

float Sprite::StepFor(const TextureAtlas& atlas, Vector2Int screenSize, float scale) const {
    // Steps are half an octave apart, and one is exactly the scale of the design size on this screen.
    const float natural = NaturalScale(screenSize);
    return StepAt(atlas, natural, HalfOctaveStep(StepRatio(scale, natural)));
}

float Sprite::LargestStep(const TextureAtlas& atlas) const {
    return static_cast<float>(atlas.MaxPictureSize()) / std::max(Size().x, Size().y);
}

RasterWish Sprite::WishAt(float scale, float step) const {
    return {.sprite = this, .scale = scale, .step = step, .size = glm::max(Vector2Int(glm::round(Size() * step)), 1)};
}

const Sprite::Raster* Sprite::ServingRaster(const TextureAtlas& atlas, float scale, float step) const {
    if (!_rasters.empty() && !atlas.Holds(_rasters.front().region)) {
        _rasters.clear();
        NoteNewRasters();
    }
    const auto raster = std::ranges::lower_bound(_rasters, step, {}, &Raster::scale);
    return raster != _rasters.end() && raster->scale <= std::max(step, scale * MostReduction) ? &*raster : nullptr;
}

} // namespace engine
