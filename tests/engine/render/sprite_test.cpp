#include <bit>
#include <cstring>
#include <optional>

#include "engine/assets/content.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_queue.h"
#include "engine/render/lightmaps.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "render_test.h"

namespace engine {

namespace {

class SpriteTest : public RenderTest {
protected:
    void Queue() {
        _list.Begin({540, 960});
        DrawQueue().Build(_list);
    }

    TextureAtlas _atlas;
    DrawList _list{_atlas};
};

TEST_F(SpriteTest, MeasuresComeFromTheRootElement) {
    const Sprite sprite(R"(<!-- <svg viewBox="0 0 1 1"> -->
        <svg stroke-width="3" viewBox="-10 0 320 160" data-pivot="70 120" data-border="1 2 3 4"/>)");
    EXPECT_EQ(sprite.WorldRect(), (Rect{-0.5f, -0.25f, 2, 1}));
    EXPECT_EQ(sprite.GetBorder(), (Border{1, 2, 3, 4}));

    for (const char* bad :
         {"", "<svg", "<svg/>", R"(<svg viewBox="0 0 0 5"/>)", R"(<svg viewBox="0 0 5"/>)",
          R"(<svg viewBox="0 0 5 5" data-pivot="left"/>)", R"(<svg viewBox="0 0 5 5" data-border="3 0 3 0"/>)"})
        EXPECT_THROW(Sprite{bad}, ContentError) << bad;
}

TEST_F(SpriteTest, IsUprightFlipsAndDoesNotBleed) {
    Spawn(R"({"position": [0, 3], "SpriteRenderer": {"sprite": "Disc"}})");
    Spawn(R"({"SpriteRenderer": {"sprite": "Flag"}})");
    Spawn(R"({"position": [2, 0], "SpriteRenderer": {"sprite": "Flag", "flipX": true}})");
    Spawn(R"({"position": [-2, 0], "SpriteRenderer": {"sprite": "Flag", "flipY": true}})");
    Draw();
    EXPECT_EQ(At(-0.495f, 0.495f), Red);
    EXPECT_EQ(At(0.495f, 0.495f), Green);
    EXPECT_EQ(At(0.495f, -0.495f), Blue);
    EXPECT_EQ(At(0.505f, 0), Black);
    EXPECT_EQ(At(2.25f, 0.25f), Red);
    EXPECT_EQ(At(-2.25f, -0.25f), Red);
}

TEST_F(SpriteTest, AnEnlargedPictureKeepsTheColoursOfItsEdgesToTheLastPixel) {
    // A quarter of each colour: a read past the picture's edge finds the edge repeated, not the page's empty texels
    // or another edge's colours.
    AddPicture("Quarters", R"(viewBox="0 0 16 16")",
               R"(<rect width="8" height="8" fill="#f00"/><rect x="8" width="8" height="8" fill="#0f0"/>
                  <rect y="8" width="8" height="8" fill="#00f"/><rect x="8" y="8" width="8" height="8" fill="#fff"/>)");
    // Ten times its design size, two units across: its raster is far smaller, and each texel spans several pixels.
    Spawn(R"({"scale": 20, "SpriteRenderer": {"sprite": "Quarters"}})");
    Draw();
    constexpr float Inside = 0.996f, Along = 0.6f;
    const std::tuple<float, float, Pixel> cases[] = {
        {-Inside, Along, Red},   {-Along, Inside, Red},   {Along, Inside, Green},   {Inside, Along, Green},
        {-Inside, -Along, Blue}, {-Along, -Inside, Blue}, {Along, -Inside, White},  {Inside, -Along, White},
        {-Inside, Inside, Red},  {Inside, Inside, Green}, {-Inside, -Inside, Blue}, {Inside, -Inside, White},
    };
    for (const auto& [x, y, expected] : cases)
        EXPECT_THAT(At(x, y), Shows(expected)) << x << ", " << y;
    EXPECT_EQ(At(-1.004f, 0.5f), Black);
    EXPECT_EQ(At(0.5f, 1.004f), Black);
}

TEST_F(SpriteTest, SoftEdgesHaveNoDarkFringe) {
    _camera->SetBackgroundColor(Color::White());
    Spawn(R"({"rotation": 17, "scale": 3.3, "SpriteRenderer": {"sprite": "Disc"}})");
    Draw();
    EXPECT_GE(std::ranges::min(_frame.pixels, {}, &Pixel::r).r, 253);
}

TEST_F(SpriteTest, Blending) {
    _camera->SetBackgroundColor({0, 0, 1, 1});
    const std::pair<std::string_view, Pixel> cases[] = {
        {R"("color": "#ff000080")", {128, 0, 127}},
        {R"("color": "#ff0000", "material": {"isAdditive": true})", {255, 0, 255}},
        {R"("color": "#ff0000", "material": {"emissionIntensity": 0.5})", {255, 128, 128}},
        {R"("color": "#ff0000", "material": {"fillPhase": 0.5})", {142, 12, 28}},
        {R"("color": "#ff000080", "material": {"emissionIntensity": 1})", {128, 128, 255}},
    };
    // A flat colour and a picture, each small and screen-filling, take different ways through the renderer.
    for (std::string_view shape : {R"("size": 1)", R"("size": 20)", R"("sprite": "Disc")"}) {
        for (const auto& [fields, expected] : cases) {
            Ref<SceneObject> object = Spawn(fmt::format(R"({{"SpriteRenderer": {{{}, {}}}}})", shape, fields));
            Draw();
            EXPECT_THAT(At(0, 0), Shows(expected)) << shape << ", " << fields;
            object->DestroyNow();
        }
    }
}

TEST_F(SpriteTest, TheArcIsCutAwayClockwiseFromTheTop) {
    Ref<Drawable> timer = Spawn(R"({"SpriteRenderer": {"sprite": "Flag"}})")->GetComponent<Drawable>();
    timer->GetMaterial().SetFloat("_Arc1", 135);
    Draw();
    EXPECT_EQ(At(0.2f, 0.4f), Black);
    EXPECT_EQ(At(0.45f, -0.3f), Black);
    EXPECT_EQ(At(0.3f, -0.45f), Blue);
    EXPECT_EQ(At(-0.45f, 0.45f), Red);
}

TEST_F(SpriteTest, SlicingKeepsTheBorders) {
    AddPicture(
        "Frame", R"(viewBox="0 0 160 160" data-border="16 32 16 16")",
        R"(<rect width="160" height="160" fill="#f00"/><rect x="16" y="32" width="128" height="112" fill="#00f"/>)");
    Spawn(R"({"SpriteRenderer": {"sprite": "Frame", "size": [4, 2]}})");
    Draw();
    EXPECT_EQ(At(-1.95f, 0), Red);
    EXPECT_EQ(At(-1.85f, 0), Blue);
    EXPECT_EQ(At(0, 0.85f), Red);
    EXPECT_EQ(At(0, -0.85f), Blue);
}

TEST_F(SpriteTest, TintsAndDimmingShareOneDrawCall) {
    for (int index = 0; index < 250; ++index)
        Spawn(fmt::format(R"({{"position": [{}, {}], "SpriteRenderer":
                              {{"sprite": "{}", "color": "#{:02x}80ff", "material": {{"fillPhase": {}}}}}}})",
                          index % 5 - 2, index / 50 - 2, index % 2 ? "Disc" : "Flag", index, index / 250.0));
    Draw();
    EXPECT_EQ(App().GetRenderer()->DrawCalls(), 1);
    EXPECT_NE(At(-2, -2), Black);
    EXPECT_NE(At(-2, -2), At(2, 2));
}

TEST_F(SpriteTest, RastersSuitTheScreenAndSurviveScaleAnimation) {
    Ref<SceneObject> disc = Spawn(R"({"SpriteRenderer": {"sprite": "Disc"}})");
    _atlas.TakeUploads();
    for (int frame = 0; frame < 100; ++frame) {
        disc->SetLocalScale(Vector3(1 + 0.25f * std::sin(static_cast<float>(frame))));
        Queue();
    }
    EXPECT_THAT(_atlas.TakeUploads().size(), testing::AllOf(testing::Ge(1u), testing::Le(3u)));

    _atlas.Reset(2048);
    for (const auto& [screen, pixels] : {std::pair{Vector2Int{540, 960}, 80}, {{1080, 1920}, 160}}) {
        _list.Begin(screen);
        const AtlasRegion region = Load<Sprite>("Disc")->Region(_list, static_cast<float>(pixels) / 160);
        EXPECT_TRUE(_atlas.Holds(region));
        EXPECT_EQ(region.size, Vector2Int(pixels));
    }
}

TEST_F(SpriteTest, AKeptRasterChoiceFindsWhatALookUpFinds) {
    const Sprite& disc = *Load<Sprite>("Disc");
    // Field by field and to the bit, NaN and the sign of naught included; the padding between fields is no part of it.
    const auto bitsOf = [](const AtlasRegion& region) {
        const auto bits = [](Vector2 v) {
            return std::pair(std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y));
        };
        return std::tuple(region.page, bits(region.bottomLeft), bits(region.topRight), region.size.x, region.size.y,
                          region.isOpaque, bits(region.opaqueMin), bits(region.opaqueMax), bits(region.visibleMin),
                          bits(region.visibleMax), region.wholeShares.isKnown, region.wholeShares.isNone,
                          region.wholeShares.isWhole, bits(region.wholeShares.first), bits(region.wholeShares.last),
                          region.generation);
    };
    // What another drawable of the same sprite asks for on a screen, as the renderer does: wished, then made and added.
    const auto addRasterFor = [&](Vector2Int screenSize, float scale) {
        DrawList other(_atlas);
        other.Begin(screenSize);
        other.SetDefersRasters(true);
        disc.Region(other, scale);
        for (const RasterWish& wish : other.TakeWishes())
            disc.AddRaster(_atlas, wish, disc.Rasterise(wish.size));
    };
    RasterChoice choice;
    const auto expectSame = [&](float scale, std::string_view what) {
        const AtlasRegion kept = disc.Region(_list, scale, choice);
        const AtlasRegion found = disc.Region(_list, scale);
        EXPECT_EQ(bitsOf(kept), bitsOf(found)) << what << " at " << scale;
    };
    const Vector2Int small{540, 960};

    _list.Begin(small);
    // A breathing size, within a step and across steps, and back.
    for (int frame = 0; frame < 200; ++frame)
        expectSame(0.5f + 0.45f * std::sin(static_cast<float>(frame) * 0.1f), "a breathing size");
    for (const float scale : {0.0f, -0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f,
                              std::numeric_limits<float>::infinity(), 100.0f, 0.5f})
        expectSame(scale, "an odd scale");

    // A raster two steps up serves a scale of its own step's half or more. Once a smaller one of the same step has had
    // the raster of that step made, that raster serves them both.
    _atlas.Reset(2048);
    addRasterFor(small, 1.5f);
    for (const float scale : {0.742f, 0.75f, 0.742f})
        expectSame(scale, "a higher step's raster");
    const AtlasRegion higher = choice.region;
    addRasterFor(small, 0.636f);
    expectSame(0.742f, "a raster made since");
    EXPECT_NE(choice.region.size, higher.size);

    // Within the same step, a scale that falls out of the higher raster's reach has its own made.
    _atlas.Reset(2048);
    addRasterFor(small, 1.5f);
    expectSame(0.75f, "a higher step's raster");
    expectSame(0.65f, "a scale out of its reach");
    EXPECT_NE(choice.region.size, higher.size);

    // A screen a little smaller keeps the atlas and the step's number, but its step is a little lower, and a raster
    // of its own lies below the one kept.
    _atlas.Reset(2048);
    const Vector2Int design{1080, 1920}, shorter{1080, 1900};
    addRasterFor(shorter, 1);
    addRasterFor(design, 1);
    _list.Begin(design);
    expectSame(1, "the design size");
    _list.Begin(shorter);
    expectSame(1, "a screen a little smaller");

    // An atlas started afresh, or regrown, finds its own rasters; a list that defers them wishes for them.
    _list.SetDefersRasters(true);
    for (const int pageSize : {2048, 4096}) {
        _atlas.Reset(pageSize);
        expectSame(0.6f, "a raster still to be made");
        EXPECT_FALSE(_list.TakeWishes().empty());
    }
    _list.SetDefersRasters(false);
    for (const int pageSize : {1024, 4096}) {
        _atlas.Reset(pageSize);
        expectSame(0.6f, "an atlas started afresh");
        EXPECT_TRUE(_atlas.Holds(choice.region));
    }
}

TEST(RasterStepTest, HalfOctavesAreTheMathsLibrarysToTheBit) {
    // Through volatiles, so that the compiler's own maths never stands in for the library's.
    const auto expected = [](float ratio) {
        const volatile float input = ratio;
        const float step = std::ceil(2 * std::log2(input));
        return static_cast<int>(step > LowestHalfOctave ? std::min(step, static_cast<float>(HighestHalfOctave))
                                                        : static_cast<float>(LowestHalfOctave));
    };
    std::size_t wrong = 0;
    std::optional<float> firstWrong;
    const auto check = [&](std::uint32_t bits) {
        const auto ratio = std::bit_cast<float>(bits);
        if (HalfOctaveStep(ratio) != expected(ratio) && wrong++ == 0)
            firstWrong = ratio;
    };
    // Every ratio over the octaves that hold the bounds between steps, and beyond them a sample of each sign, which
    // also holds the infinities, NaNs, naughts and the smallest.
    for (std::uint32_t bits = std::bit_cast<std::uint32_t>(0x1p-5f); bits < std::bit_cast<std::uint32_t>(0x1p2f);
         ++bits)
        check(bits);
    for (std::uint64_t bits = 0; bits <= 0xffff'ffff; bits += 4093)
        check(static_cast<std::uint32_t>(bits));
    for (const std::uint32_t bits : {0x0000'0000u, 0x8000'0000u, 0x0000'0001u, 0x7f80'0000u, 0xff80'0000u, 0x7fc0'0000u,
                                     0xffc0'0000u, 0x7f7f'ffffu})
        check(bits);
    EXPECT_EQ(wrong, 0u) << "first at " << firstWrong.value_or(0);

    for (int step = LowestHalfOctave; step <= HighestHalfOctave; ++step) {
        const volatile float exponent = static_cast<float>(step) / 2;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(HalfOctaveScale(step)),
                  std::bit_cast<std::uint32_t>(std::exp2(exponent)))
            << step;
    }
}

// Edges, strokes and round corners cross the seams of bands; the box does not start at the origin, and the dashed
// ring closes on itself.
constexpr std::string_view BandedPicture = R"(<svg viewBox="-7 3 100 60"><circle cx="43" cy="33" r="29" fill="#2a6"/>
    <rect x="-3" y="9" width="40" height="22" rx="6" fill="#e44" fill-opacity="0.6"/>
    <circle cx="43" cy="33" r="22" fill="none" stroke="#fff" stroke-width="3" stroke-dasharray="7 5"/></svg>)";

TEST_F(SpriteTest, APictureMadeInBandsOfRowsIsTheOneMadeWhole) {
    // A band is drawn at the whole picture's scale, so strokes and dashes are as wide and as long; its rows are
    // counted from its own top, which can round where an edge falls by a small part of a pixel.
    const SvgPicture picture{std::string(BandedPicture)};
    for (const Vector2Int& size : {Vector2Int{320, 193}, Vector2Int{97, 301}}) {
        const Bitmap whole = picture.Rasterise(size);
        ASSERT_EQ(whole.pixels.size(), static_cast<std::size_t>(size.x) * size.y);
        for (const int bands : {2, 3, 7}) {
            std::vector<Pixel> banded(whole.pixels.size());
            const int rows = (size.y + bands - 1) / bands;
            for (int first = 0; first < size.y; first += rows)
                picture.RasteriseRows(
                    size, first,
                    std::span(banded).subspan(static_cast<std::size_t>(first) * size.x,
                                              static_cast<std::size_t>(std::min(rows, size.y - first)) * size.x));
            int most = 0;
            std::size_t differing = 0;
            for (std::size_t index = 0; index < banded.size(); ++index) {
                const Pixel one = banded[index], other = whole.pixels[index];
                const int difference = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g),
                                                 std::abs(one.b - other.b), std::abs(one.a - other.a)});
                differing += difference > 0 ? 1 : 0;
                most = std::max(most, difference);
            }
            EXPECT_LE(most, 48) << size.x << " x " << size.y << " in " << bands << " bands";
            EXPECT_LT(differing, banded.size() / 100) << size.x << " x " << size.y << " in " << bands << " bands";
        }
    }
    std::vector<Pixel> tooFew(10);
    EXPECT_THROW(picture.RasteriseRows({4, 4}, 2, tooFew), std::invalid_argument);
}

TEST_F(SpriteTest, APictureIsTheSameWhateverTheMemoryHeldBefore) {
    // Memory that was used and given back holds what it held: the dashes of a closed ring must not depend on it.
    const SvgPicture picture{std::string(BandedPicture)};
    const Vector2Int size{320, 193};
    const Bitmap first = picture.Rasterise(size);
    for (const unsigned char filling : {0x41, 0xfe, 0x7f}) {
        std::vector<std::unique_ptr<unsigned char[]>> used;
        for (std::size_t bytes = 16; bytes <= 256 * 1024; bytes += bytes / 4 + 8) {
            used.emplace_back(new unsigned char[bytes]);
            std::fill_n(used.back().get(), bytes, filling);
        }
        used.clear();
        std::vector<Pixel> again(first.pixels.size());
        picture.RasteriseRows(size, 0, again);
        std::size_t differing = 0;
        for (std::size_t index = 0; index < again.size(); ++index)
            differing += again[index] == first.pixels[index] ? 0 : 1;
        EXPECT_EQ(differing, 0u) << "after memory filled with " << int{filling};
    }
}

TEST_F(SpriteTest, ARasterCanChangeWhatALookUpFindsOnlyWhereItSaysSo) {
    const Sprite& disc = *Load<Sprite>("Disc");
    const Vector2Int small{540, 960};
    const auto wishFor = [&](float scale) {
        DrawList other(_atlas);
        other.Begin(small);
        other.SetDefersRasters(true);
        disc.Region(other, scale);
        const std::vector<RasterWish> wishes = other.TakeWishes();
        return wishes.empty() ? std::optional<RasterWish>() : wishes.front();
    };
    const auto add = [&](const RasterWish& wish) { disc.AddRaster(_atlas, wish, disc.Rasterise(wish.size)); };
    // What each scale that a raster serves finds, over all that are drawn; those that wish find nothing.
    const auto found = [&] {
        std::vector<std::optional<std::pair<Vector2, Vector2Int>>> regions;
        _list.Begin(small);
        _list.SetDefersRasters(true);
        for (int step = 1; step <= 3000; ++step) {
            const std::size_t wishes = _list.WishCount();
            const AtlasRegion region = disc.Region(_list, static_cast<float>(step) / 1000);
            regions.push_back(_list.WishCount() == wishes ? std::optional(std::pair(region.bottomLeft, region.size))
                                                          : std::nullopt);
        }
        _list.SetDefersRasters(false);
        return regions;
    };
    // On this screen the design size is drawn at half a picture's pixel to a screen pixel. The steps of these scales:
    // 0.2 is 0.25's, 0.3 is 0.354's, 0.45 is 0.5's, 0.7 is 0.707's, 1 is 1's and 1.5 is 1.41's. A raster serves the
    // scales of a lower step down to half its own.
    const struct {
        std::vector<float> made;
        float added;
        bool changes;
    } cases[] = {
        {{}, 0.3f, false},           {{0.3f}, 1, false},     {{0.2f, 0.45f}, 1, false}, {{1}, 0.3f, false},
        {{1}, 0.2f, false},          {{1.5f}, 0.45f, false}, {{1}, 0.45f, true},        {{1.5f}, 0.7f, true},
        {{0.45f, 1.5f}, 0.7f, true}, {{0.45f}, 0.2f, true},  {{0.2f, 1}, 0.45f, true},
    };
    for (const auto& [made, added, changes] : cases) {
        _atlas.Reset(2048);
        for (const float scale : made)
            add(*wishFor(scale));
        const std::optional<RasterWish> wish = wishFor(added);
        ASSERT_TRUE(wish) << added;
        EXPECT_EQ(disc.WouldChangeLookups(_atlas, wish->step), changes) << added;
        const auto before = found();
        add(*wish);
        const auto after = found();
        bool isChanged = false;
        for (std::size_t index = 0; index < before.size(); ++index)
            isChanged = isChanged || (before[index] && before[index] != after[index]);
        EXPECT_EQ(isChanged, changes) << added;
    }
}

TEST_F(SpriteTest, ARasterChangesALookUpOnlyWhereOneAtItsStepOrBelowWasServedByAHigherOneInALiveRound) {
    const Sprite& disc = *Load<Sprite>("Disc");
    const auto lookUp = [&](float scale) {
        _list.Begin({540, 960});
        _list.SetDefersRasters(true);
        disc.Region(_list, scale);
        _list.SetDefersRasters(false);
        return _list.TakeWishes();
    };
    // On this screen 1 is drawn with the raster of step 1, which serves 0.7 (step 0.707) and 0.55 (step 0.5)
    // reduced, and not 0.45 (step 0.5).
    _atlas.Reset(2048);
    const RasterWish large = lookUp(1).at(0);
    disc.AddRaster(_atlas, large, disc.Rasterise(large.size));
    // A round in which every drawing looks up afresh, whose list is the one copied from.
    const auto lookUpAfresh = [&] { _atlas.KeepLookupsFrom(_atlas.StartLookupRound()); };
    lookUpAfresh();
    const RasterWish wish = lookUp(0.45f).at(0);
    EXPECT_FALSE(disc.WouldChangeLookups(_atlas, wish.step));
    // Served at a step above the new raster's, a lookup finds the raster that it found.
    EXPECT_TRUE(lookUp(0.7f).empty());
    EXPECT_FALSE(disc.WouldChangeLookups(_atlas, wish.step));
    EXPECT_TRUE(lookUp(0.55f).empty());
    EXPECT_TRUE(disc.WouldChangeLookups(_atlas, wish.step));
    // A round that began, and whose list never became the one copied from, forgets nothing; once every drawing of
    // the list copied from has looked up afresh, what the earlier ones found is forgotten.
    _atlas.StartLookupRound();
    EXPECT_TRUE(lookUp(0.7f).empty());
    EXPECT_TRUE(disc.WouldChangeLookups(_atlas, wish.step));
    lookUpAfresh();
    EXPECT_FALSE(disc.WouldChangeLookups(_atlas, wish.step));
}

TEST_F(SpriteTest, DeferredRastersAreWishedOnceAndLaidOutAsIfMadeWhereDrawn) {
    Spawn(R"({"SpriteRenderer": {"sprite": "Disc"}})");
    Spawn(R"({"position": [2, 0], "SpriteRenderer": {"sprite": "Flag"}})");
    Spawn(R"({"position": [-2, 0], "SpriteRenderer": {"sprite": "Disc"}})");
    Spawn(R"({"position": [0, 3], "scale": [3, 3, 1], "SpriteRenderer": {"sprite": "Disc"}})");
    const auto placesOfUploads = [&] {
        std::vector<std::pair<Vector2Int, Vector2Int>> places;
        for (const TextureAtlas::Upload& upload : _atlas.TakeUploads())
            places.emplace_back(upload.position, upload.bitmap.size);
        return places;
    };
    Queue();
    const auto madeWhereDrawn = placesOfUploads();
    // The page's white corner, and a raster for each sprite and size.
    ASSERT_EQ(madeWhereDrawn.size(), 4u);

    _atlas.Reset(2048);
    _list.Begin({540, 960});
    _list.SetDefersRasters(true);
    DrawQueue().Build(_list);
    const std::vector<RasterWish> wishes = _list.TakeWishes();
    // The two discs of one size share a wish, and nothing was rasterised meanwhile.
    ASSERT_EQ(wishes.size(), 3u);
    EXPECT_EQ(std::ranges::count(wishes, Load<Sprite>("Disc").Get(), &RasterWish::sprite), 2);
    EXPECT_EQ(placesOfUploads().size(), 1u);
    _atlas.Reset(2048);
    for (const RasterWish& wish : wishes)
        wish.sprite->AddRaster(_atlas, wish, wish.sprite->Rasterise(wish.size));
    EXPECT_EQ(placesOfUploads(), madeWhereDrawn);
    // Once made, the list finds them all and wishes for nothing.
    Queue();
    EXPECT_TRUE(_list.TakeWishes().empty());
    EXPECT_FALSE(_atlas.HasUploads());
}

TEST_F(SpriteTest, PicturesThatOverflowAPageAreAllDrawn) {
    for (int index = 0; index < 5; ++index) {
        AddPicture(fmt::format("Large{}", index), R"(viewBox="0 0 1600 1600")",
                   fmt::format(R"(<rect y="700" width="1600" height="200" fill="#{:02x}0000"/>)", 50 * (index + 1)));
        Spawn(
            fmt::format(R"({{"position": [0, {}], "SpriteRenderer": {{"sprite": "Large{}"}}}})", 2 * index - 4, index));
    }
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        for (int index = 0; index < 5; ++index)
            EXPECT_EQ(At(0, static_cast<float>(2 * index - 4)).r, 50 * (index + 1));
    }
}

TEST_F(SpriteTest, ALightmapSlotMultipliesTheSpriteByItsPartOfThePicture) {
    // Dark on the left half, white on the right.
    AddPicture("Light", R"(viewBox="0 0 160 160")",
               R"(<rect width="160" height="160" fill="#fff"/><rect width="80" height="160" fill="#404040"/>)");
    AddPicture("White", R"(viewBox="0 0 160 160")", R"(<rect width="160" height="160" fill="#fff"/>)");
    Service<Lightmaps>().SetTable({{Load<Sprite>("Light")}});
    struct Case {
        int slot;
        Vector4 scaleOffset;
        Pixel left, right;
    } cases[] = {
        {-1, {1, 1, 0, 0}, White, White},
        {0, {1, 1, 0, 0}, {64, 64, 64, 255}, White},
        // Only the right half of the picture covers it.
        {0, {0.5f, 1, 0.5f, 0}, White, White},
        {0, {0.5f, 1, 0, 0}, {64, 64, 64, 255}, {64, 64, 64, 255}},
        {3, {1, 1, 0, 0}, White, White},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> object = Spawn(R"({"SpriteRenderer": {"sprite": "White"}})");
        object->GetComponent<Drawable>()->SetLightmapIndex(c.slot);
        object->GetComponent<Drawable>()->SetLightmapScaleOffset(c.scaleOffset);
        Draw();
        EXPECT_THAT(At(-0.3f, 0), Shows(c.left)) << c.slot << " " << c.scaleOffset.x << " " << c.scaleOffset.z;
        EXPECT_THAT(At(0.3f, 0), Shows(c.right)) << c.slot << " " << c.scaleOffset.x << " " << c.scaleOffset.z;
        object->DestroyNow();
    }
}

} // namespace

} // namespace engine
