#include <numeric>

#include "engine/assets/content.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_drawing.h"
#include "render_test.h"

namespace engine {

namespace {

constexpr Rect Everything{-5, -5, 10, 10};
constexpr Paint RedPaint{{1, 0, 0, 1}}, GreenPaint{{0, 1, 0, 1}}, BluePaint{{0, 0, 1, 1}};

class Painter : public Drawable {
public:
    std::function<void(DrawList&)> paint;

    void Draw(DrawList& list, const Material&) override { paint(list); }
};

class DrawListTest : public RenderTest {
protected:
    void DrawWith(std::function<void(DrawList&)> paint) {
        _painter->paint = std::move(paint);
        Draw();
    }

    static void PushMask(DrawList& list, const Sprite* shape, const Rect& rect, MaskSide side) {
        list.BeginMask();
        DrawSprite(list, shape, rect, {});
        list.EndMask(side);
    }

    Ref<Painter> _painter = SceneObject::Create("Painter")->AddComponent<Painter>();
};

TEST_F(DrawListTest, MasksNestInvertAndLeaveNothingBehind) {
    DrawWith([](DrawList& list) {
        PushMask(list, Load<Sprite>("Disc").Get(), {-2, -2, 4, 4}, MaskSide::Inside);
        list.AddQuad(Everything, {}, RedPaint);
        PushMask(list, nullptr, {-0.5f, -3, 1, 6}, MaskSide::Outside);
        list.AddQuad(Everything, {}, GreenPaint);
        list.PopMask();
        list.PopMask();

        PushMask(list, nullptr, {-1, 3, 2, 1}, MaskSide::Inside);
        list.AddQuad(Everything, {}, BluePaint);
        list.PopMask();
        list.AddQuad({-1, -4, 2, 1}, {}, {});
    });
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(1, 0), Green);
    EXPECT_EQ(At(1.9f, 1.9f), Black);
    EXPECT_EQ(At(0, 2.5f), Black);
    EXPECT_EQ(At(0, 3.5f), Blue);
    EXPECT_EQ(At(0, -3.5f), White);
}

TEST_F(DrawListTest, ClipsIntersect) {
    DrawWith([](DrawList& list) {
        list.PushClip({-1, -1, 2, 2});
        list.PushClip({0, 0, 2, 2});
        list.AddQuad(Everything, {}, RedPaint);
        list.PopClip();
        list.AddQuad({-2, -2, 2, 2}, {}, GreenPaint);
    });
    EXPECT_EQ(At(0.5f, 0.5f), Red);
    EXPECT_EQ(At(1.5f, 1.5f), Black);
    EXPECT_EQ(At(-0.5f, -0.5f), Green);
    EXPECT_EQ(At(-1.5f, -1.5f), Black);
}

TEST_F(DrawListTest, ADrawableThatThrowsSpoilsNoOther) {
    Spawn(R"({"SpriteRenderer": {"size": 1, "sortingOrder": 1}})");
    ExpectError("out of paint");
    DrawWith([](DrawList& list) {
        list.PushClip({2, 2, 1, 1});
        list.BeginMask();
        throw std::runtime_error("out of paint");
    });
    EXPECT_EQ(At(0, 0), White);
}

TEST_F(DrawListTest, FillsCropThePicture) {
    // The top-left, top-right and bottom-left corners.
    const std::pair<Fill, std::array<Pixel, 3>> cases[] = {
        {{FillMethod::Horizontal, 0.4f}, {Red, Black, Blue}},
        {{FillMethod::Horizontal, 0.4f, true}, {Black, Green, Black}},
        {{FillMethod::Vertical, 0.4f}, {Black, Black, Blue}},
        {{FillMethod::Radial, 0.75f}, {Black, Green, Blue}},
        {{FillMethod::Radial, 0.5f, false, 270}, {Red, Green, Black}},
        {{FillMethod::Radial, 0}, {Black, Black, Black}},
    };
    for (const auto& [fill, corners] : cases) {
        DrawWith([&](DrawList& list) { DrawFilledSprite(list, Load<Sprite>("Flag").Get(), {-1, -1, 2, 2}, {}, fill); });
        EXPECT_EQ((std::array{At(-0.9f, 0.9f), At(0.9f, 0.9f), At(-0.9f, -0.9f)}), corners);
    }
}

TEST_F(DrawListTest, ADistanceFieldHasASharpEdgeAndAnOutline) {
    // Rises evenly from left to right over 200 screen pixels, so the edge is at x = 0.
    std::array<std::uint8_t, 256> ramp{};
    std::iota(ramp.begin(), ramp.end(), 0);
    DrawWith([&](DrawList& list) {
        list.AddQuad({-1, -1, 2, 2}, list.Atlas().AddGlyph({256, 1}, ramp),
                     {.tint = {1, 0, 0, 1}, .field = {200, 20, {0, 0, 1, 1}}});
    });
    EXPECT_THAT(At(0.03f, 0), Shows(Red));
    EXPECT_THAT(At(-0.03f, 0), Shows(Blue));
    EXPECT_THAT(At(-0.17f, 0), Shows(Blue));
    EXPECT_THAT(At(-0.23f, 0), Shows(Black));
}

TEST_F(DrawListTest, EachShapeIndexesItsOwnVerticesAfterThoseBefore) {
    TextureAtlas atlas;
    DrawList list(atlas);
    list.Begin({100, 100});
    const auto corners = [](int count) {
        std::vector<Vertex> vertices;
        for (float corner = 0; corner < static_cast<float>(count); ++corner)
            vertices.push_back({{10 + 5 * corner, 10 + 3 * corner * corner, 0}});
        return vertices;
    };
    list.AddQuad({10, 10, 20, 20}, {}, RedPaint);
    list.AddFan(corners(5), {}, RedPaint);
    list.AddStrip(corners(4), {}, RedPaint);
    const std::array<std::uint32_t, 7> triangles{0, 1, 2, 2, 3, 0, 1};
    list.AddTriangles(corners(4), triangles, {}, RedPaint);

    using testing::ElementsAre;
    EXPECT_THAT(list.Indices(), ElementsAre(0, 1, 2, 0, 2, 3,          // the quad
                                            4, 5, 6, 4, 6, 7, 4, 7, 8, // the fan, from its first vertex
                                            9, 10, 11, 10, 11, 12,     // the strip, pair by pair
                                            13, 14, 15, 15, 16, 13));  // whole triangles only
    EXPECT_EQ(list.Vertices().size(), 17);
    EXPECT_EQ(list.Items().size(), 4);
    EXPECT_EQ(list.Items()[2].firstIndex, 15);
    EXPECT_EQ(list.Items()[3].indexCount, 6);
}

} // namespace

} // namespace engine
