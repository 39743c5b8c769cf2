#include <cstring>

#include "engine/render/drawable.h"
#include "engine/render/visible_part.h"
#include "render_test.h"

namespace engine {

namespace {

/// A picture of 24 x 20 pixels, clear but for a shaded patch from (7, 5) to (15, 12), rows from the top, whose rim
/// is half transparent so that filtering blends it with the clear margin.
Bitmap MarginedPicture() {
    Bitmap bitmap{{24, 20}};
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 24; ++x) {
            const bool isInside = x >= 7 && x < 15 && y >= 5 && y < 12;
            const bool isRim = x == 7 || x == 14 || y == 5 || y == 11;
            const auto alpha = static_cast<std::uint8_t>(isRim ? 128 : 255);
            const auto shade = [&](int value) { return static_cast<std::uint8_t>(value * alpha / 255); };
            bitmap.pixels.push_back(isInside ? Pixel{shade(x * 16), shade(y * 20), shade(160), alpha} : Pixel{});
        }
    }
    return bitmap;
}

/// The driver interpolates the picture's coordinates from a quad's corners, so a quad cut at other corners may read a
/// texel's neighbours in proportions that round the other way, by a step of eight bits at most; anything more is a
/// change of what is read.
void ExpectAlike(const Bitmap& trimmed, const Bitmap& whole, std::string_view what) {
    ASSERT_EQ(trimmed.size, whole.size) << what;
    int stepped = 0, most = 0;
    for (std::size_t index = 0; index < whole.pixels.size(); ++index) {
        const Pixel one = trimmed.pixels[index], two = whole.pixels[index];
        const int difference = std::max(
            {std::abs(one.r - two.r), std::abs(one.g - two.g), std::abs(one.b - two.b), std::abs(one.a - two.a)});
        stepped += difference > 0 ? 1 : 0;
        most = std::max(most, difference);
    }
    EXPECT_LE(most, 1) << what << ": " << stepped << " pixels differ";
}

class VisiblePartTest : public RenderTest {
protected:
    Ref<Painter> _painter = SceneObject::Create("Painter")->AddComponent<Painter>();
};

TEST_F(VisiblePartTest, ATrimmedQuadDrawsWhatTheWholeOneDraws) {
    struct Case {
        const char* name;
        Rect rect, part;
        Paint paint;
        Matrix4 transform{1};
        /// Whether the quad loses some of its width or height.
        bool isCut = true;
    };
    const Matrix4 turned = glm::rotate(Matrix4(1), glm::radians(33.0f), Vector3(0, 0, 1));
    const Case cases[] = {
        {"stretched far", {-3, -2.5f, 6, 5}, DrawList::WholePicture, {}},
        {"shrunk", {-0.31f, -0.2f, 0.37f, 0.29f}, DrawList::WholePicture, {}},
        {"off the pixel grid", {-2.013f, -1.987f, 3.711f, 2.903f}, DrawList::WholePicture, {}},
        {"mirrored in the picture", {-3, -2.5f, 6, 5}, {1, 0, -1, 1}, {}},
        {"mirrored in the rectangle", {3, -2.5f, -6, 5}, DrawList::WholePicture, {}},
        {"mirrored by the transform",
         {-3, -2.5f, 6, 5},
         DrawList::WholePicture,
         {},
         glm::scale(Matrix4(1), Vector3(-1, 1, 1))},
        {"turned", {-3, -2.5f, 6, 5}, DrawList::WholePicture, {}, turned},
        {"a part over one edge", {-2, -2, 4, 4}, {0.1f, 0.2f, 0.4f, 0.5f}, {}},
        {"a part within the patch", {-2, -2, 4, 4}, {0.4f, 0.4f, 0.1f, 0.1f}, {}, Matrix4(1), false},
        {"a part in the margin", {-2, -2, 4, 4}, {0, 0, 0.2f, 0.2f}, {}},
        {"flashed, dimmed and tinted",
         {-3, -2.5f, 6, 5},
         DrawList::WholePicture,
         {.tint = {0.5f, 1, 0.8f, 0.7f}, .flash = 0.3f, .dim = 0.4f}},
        {"added", {-3, -2.5f, 6, 5}, DrawList::WholePicture, {.flash = 0.5f, .isAdditive = true}},
        {"a distance field", {-3, -2.5f, 6, 5}, DrawList::WholePicture, {.field = {4, 1, {0, 0, 1, 1}}}},
        // Below a pixel's range, a naught texel reads as more than naught: the quad is kept whole.
        {"a distance field of a narrow range",
         {-3, -2.5f, 6, 5},
         DrawList::WholePicture,
         {.field = {0.5f, 0, {}}},
         Matrix4(1),
         false},
    };
    const Bitmap picture = MarginedPicture();
    for (const Case& one : cases) {
        const auto drawWith = [&](bool isTrimmed) {
            _painter->paint = [&](DrawList& list) {
                // A grey ground shows any change that the clear margin would make.
                list.AddQuad({-5, -5, 10, 10}, {}, {.tint = {0.5f, 0.5f, 0.5f, 1}});
                const AtlasRegion region = list.Atlas().Add(picture);
                list.SetTransform(one.transform);
                if (isTrimmed) {
                    const QuadPart visible = VisiblePart(one.rect, region, one.paint, one.part);
                    EXPECT_EQ(visible.rect != one.rect, one.isCut) << one.name;
                    list.AddQuad(one.rect, region, one.paint, one.part);
                    return;
                }
                const auto corner = [&](float x, float y) {
                    const Rect& rect = one.rect;
                    const Rect& part = one.part;
                    return Vertex{{rect.x + rect.width * x, rect.y + rect.height * y, 0},
                                  {part.x + part.width * x, part.y + part.height * y}};
                };
                list.AddQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, region, one.paint);
            };
            return Capture();
        };
        const Bitmap whole = drawWith(false);
        ExpectAlike(drawWith(true), whole, one.name);
    }
}

TEST_F(VisiblePartTest, OnlyPicturesWithAClearMarginAreCut) {
    TextureAtlas atlas(256);
    const Rect rect{-1, -1, 2, 2};
    const auto cut = [&](const AtlasRegion& region) { return VisiblePart(rect, region, {}, DrawList::WholePicture); };

    // The patch covers x from 7 to 15 of 24 and y from 5 to 12 of 20, rows from the top, less a texel of filtering.
    const QuadPart margined = cut(atlas.Add(MarginedPicture()));
    EXPECT_NEAR(margined.rect.x, -1 + 2 * 6 / 24.0f, 1e-5f);
    EXPECT_NEAR(margined.rect.width, 2 * 10 / 24.0f, 1e-5f);
    EXPECT_NEAR(margined.rect.y, -1 + 2 * 7 / 20.0f, 1e-5f);
    EXPECT_NEAR(margined.rect.height, 2 * 9 / 20.0f, 1e-5f);
    EXPECT_NEAR(margined.part.x, 6 / 24.0f, 1e-5f);
    EXPECT_NEAR(margined.part.height, 9 / 20.0f, 1e-5f);

    // A clear texel that still holds light, as an additive picture may, is not clear.
    Bitmap glowing = MarginedPicture();
    glowing.pixels[1] = {40, 0, 0, 0};
    const QuadPart glow = cut(atlas.Add(glowing));
    EXPECT_EQ(glow.rect.x, rect.x);
    EXPECT_FLOAT_EQ(glow.rect.Max().y, rect.Max().y);

    Bitmap blank{{8, 8}, std::vector<Pixel>(64)};
    EXPECT_EQ(cut(atlas.Add(blank)).rect.Size(), Vector2(0));
    // Flat colours and regions that the atlas did not make are drawn whole.
    EXPECT_EQ(cut({}).rect, rect);
    AtlasRegion unknown{.page = 0, .bottomLeft = {0, 0.5f}, .topRight = {0.5f, 0}, .size = {8, 8}};
    EXPECT_EQ(cut(unknown).rect, rect);
}

TEST_F(VisiblePartTest, TheSharesThatTheAtlasKeepsCutAsTheRegionsFieldsDo) {
    TextureAtlas atlas(256);
    Bitmap glowing = MarginedPicture();
    glowing.pixels[1] = {40, 0, 0, 0};
    // Visible in a band of columns only, so that one axis is cut and the other is not.
    Bitmap band{{16, 6}};
    for (int index = 0; index < 16 * 6; ++index)
        band.pixels.push_back(index % 16 >= 5 && index % 16 < 9 ? Pixel{0, 90, 0, 255} : Pixel{});
    const Bitmap pictures[] = {MarginedPicture(), glowing, band, Bitmap{{6, 10}, std::vector(60, Red)}};
    const Rect rects[] = {{-1, -1, 2, 2}, {3, -2.5f, -6, 5}, {-0.31f, -0.2f, 0.37f, 0.29f}, {0.5f, 0.25f, 0, 0}};
    const Rect parts[] = {DrawList::WholePicture, {-0.0f, 0, 1, 1}, {1, 0, -1, 1}, {0.1f, 0.2f, 0.4f, 0.5f}};
    const Paint paints[] = {{}, {.field = {4, 1, {0, 0, 1, 1}}}, {.field = {0.5f, 0, {}}}};
    int cut = 0;
    for (const Bitmap& picture : pictures) {
        const AtlasRegion region = atlas.Add(picture);
        EXPECT_TRUE(region.wholeShares.isKnown);
        AtlasRegion unknown = region;
        unknown.wholeShares = {};
        for (const Rect& rect : rects) {
            for (const Rect& part : parts) {
                for (const Paint& paint : paints) {
                    const QuadPart known = VisiblePart(rect, region, paint, part);
                    const QuadPart found = VisiblePart(rect, unknown, paint, part);
                    EXPECT_EQ(std::memcmp(&known, &found, sizeof(QuadPart)), 0)
                        << picture.size.x << "x" << picture.size.y << " " << rect.x << " " << part.x << " "
                        << part.width << " " << paint.field.rangeInPixels;
                    cut += std::memcmp(&found, &rect, sizeof(Rect)) != 0 ? 1 : 0;
                }
            }
        }
    }
    // Many of them are cut, along one axis or both, so that both ways are compared where they cut.
    EXPECT_GT(cut, 40);
}

TEST_F(VisiblePartTest, AClearPictureDrawsNothing) {
    _painter->paint = [](DrawList& list) {
        list.AddQuad({-5, -5, 10, 10}, {}, {.tint = {0.5f, 0.5f, 0.5f, 1}});
        list.AddQuad({-2, -2, 4, 4}, list.Atlas().Add(Bitmap{{8, 8}, std::vector<Pixel>(64)}), {.flash = 1});
    };
    Draw();
    EXPECT_THAT(At(0, 0), Shows(Pixel{128, 128, 128, 255}));
}

} // namespace
} // namespace engine
