// A picture from an .svg file. Its measures need no GL; it is rasterised when first drawn, for its size on screen.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/svg_picture.h"
#include "engine/render/texture_atlas.h"

namespace engine {

class DrawList;
struct RasterWish;

/// What a drawable keeps of the raster that served it last: while the atlas, the screen and the sprite's rasters are
/// as they were, a scale whose step is the same finds that raster again without looking for it.
struct RasterChoice {
    std::uint64_t generation = 0;
    /// What the sprite's rasters were when it was found, which no other sprite's ever are; naught for a choice that
    /// holds nothing.
    std::uint64_t rastersVersion = 0;
    Vector2Int screenSize;
    /// The scale of the design size on that screen.
    float natural = 0;
    /// The ratios of the step: above the first, and at most the second (HalfOctaveStep).
    float ratioAbove = 0, ratioAtMost = 0;
    /// The least that the scale, times the most reduction, may be for the raster to serve: minus infinity when it
    /// serves the step whatever the scale.
    float leastReach = 0;
    /// The step whose raster the sprite lacked when a higher one served.
    float servedStep = 0;
    AtlasRegion region;
};

/// The steps between the scales of a picture's rasters, in half octaves from the design size's.
constexpr int LowestHalfOctave = -8, HighestHalfOctave = 4;
/// ceil(2 log2(ratio)), held within the steps: the lowest for NaN and for a ratio that is not above naught. It is what
/// the maths library gives, to the bit, without working out the logarithm.
int HalfOctaveStep(float ratio);
/// 2 to the power of half the step, as the maths library gives it, for a step within the steps.
float HalfOctaveScale(int step);

class Sprite : public Asset {
public:
    /// A picture's pixels to one world unit, which is one board cell.
    static constexpr float PixelsPerUnit = 160;

    /// Throws ContentError for a text that is not a usable picture.
    explicit Sprite(std::string svg);

    /// In the picture's own pixels, which are those of the design size.
    Vector2 Size() const { return _picture.Size(); }
    /// As a share of the size, from the bottom-left corner.
    Vector2 Pivot() const { return _picture.Pivot(); }
    const Border& GetBorder() const { return _picture.GetBorder(); }
    /// In world units, with the pivot at the origin.
    const Rect& WorldRect() const { return _worldRect; }

    /// A raster in the list's atlas for drawing at `scale` screen pixels to each of the picture's. Scales come in a few
    /// fixed steps, so an animated size does not make a raster every frame. Where the list lets it
    /// (DrawList::SetStandIns), another of the sprite's rasters that is near enough stands in for one that it lacks.
    AtlasRegion Region(const DrawList& list, float scale) const;
    /// The same, found again in `last` where it still holds, and kept there when it is looked up. Where the list lets
    /// it, another of the sprite's rasters stands in for one that it lacks, the one in `last` where it will do: a
    /// picture that changes its size, or appears at a new one, shows that raster for a frame while its own is made.
    const AtlasRegion& Region(const DrawList& list, float scale, RasterChoice& last) const;
    /// For a wish below the picture's natural step, the one of the design size on this screen, the wish for a raster at
    /// that step, unless the atlas has one that serves it: a picture that appears small mostly grows to it soon after.
    std::optional<RasterWish> GrownWish(const TextureAtlas& atlas, Vector2Int screenSize, const RasterWish& wish) const;
    /// The wish for a raster at the picture's natural step, unless the atlas has one that serves it: what a rectangle
    /// of the picture's own size shows on a canvas of the design size.
    std::optional<RasterWish> NaturalWish(const TextureAtlas& atlas, Vector2Int screenSize) const;
    /// Whether a raster at `step`, added now, could be found by a lookup that another of the picture's rasters
    /// served: only one just below a raster near enough to serve the scales of this step, reduced, could be, and only
    /// if a drawing at this step or below was served by a higher raster in a round of lookups that a list still to be
    /// copied from may have been drawn in (TextureAtlas::KeepLookupsFrom).
    bool WouldChangeLookups(const TextureAtlas& atlas, float step) const;
    /// Puts a raster made for a wish into the atlas, unless one that serves it has come meanwhile.
    void AddRaster(TextureAtlas& atlas, const RasterWish& wish, Bitmap bitmap) const;
    /// The picture stretched over `size` pixels, for what reads its colours.
    Bitmap Rasterise(Vector2Int size) const { return _picture.Rasterise(size); }
    /// The picture that its rasters are made from.
    const SvgPicture& Picture() const { return _picture; }

private:
    struct Raster {
        float scale = 0;
        AtlasRegion region;
    };

    /// The highest step at which the picture fits into one of the atlas's pages.
    float LargestStep(const TextureAtlas& atlas) const;
    /// The step of the raster for drawing at `scale`, and the step of that number on a screen whose design size is
    /// drawn at `natural`: within what the atlas can hold.
    float StepFor(const TextureAtlas& atlas, Vector2Int screenSize, float scale) const;
    float StepAt(const TextureAtlas& atlas, float natural, int stepNumber) const;
    RasterWish WishAt(float scale, float step) const;
    /// A raster in the atlas that serves `scale`, whose own step is `step`, if there is one. Forgets the rasters of an
    /// atlas that was emptied.
    const Raster* ServingRaster(const TextureAtlas& atlas, float scale, float step) const;
    /// The raster that draws for a frame in place of the one at `step`, which the sprite lacks: the one that the
    /// drawing drew with last, if it tells one and that would not be enlarged too far, else the nearest, larger ones
    /// first. Null when none will do. Of those that the atlas holds once ServingRaster has looked.
    const Raster* StandIn(const AtlasRegion* drawn, float step) const;
    void NoteNewRasters() const;
    /// Notes that a lookup at `step` was served by a higher raster.
    void NoteServedAbove(const TextureAtlas& atlas, float step) const;

    SvgPicture _picture;
    /// Found once, since every drawing of the sprite reads it.
    Rect _worldRect;
    mutable std::vector<Raster> _rasters;
    /// Changes whenever _rasters does, to a number that no sprite had before, so that a kept choice among them can
    /// tell that it may be stale.
    mutable std::uint64_t _rastersVersion;
    /// The lowest step that a higher raster served, in the rounds of lookups up to the one of that number since those
    /// that no list may be copied from.
    mutable float _lowestServedAbove = std::numeric_limits<float>::infinity();
    mutable std::uint64_t _servedRound = 0;
};

} // namespace engine
