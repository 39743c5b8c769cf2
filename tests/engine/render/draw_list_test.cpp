/*
 * Tests the draw list at two levels. The first tests paint through a scene object and read pixels
 * back from the drawn frame, which covers masks, clips, fills and distance fields. The others fill
 * a list directly: Begin starts a record, shapes are added under the current transform, view, clip
 * and mask, and the vertices, indices and items are made from that record when they are read or
 * when Expand is called. Marks measure the record itself, so they can compare two stretches of it.
 */
#include <cstring>
#include <limits>
#include <numeric>
#include <thread>
#include <tuple>

#include "engine/assets/content.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_drawing.h"
#include "render_test.h"

namespace engine {

namespace {

// Reaches from -5 to 5 both ways, past every point the tests sample, so that only masks and clips
// limit what it paints.
constexpr Rect Everything{-5, -5, 10, 10};
constexpr Paint RedPaint{{1, 0, 0, 1}}, GreenPaint{{0, 1, 0, 1}}, BluePaint{{0, 0, 1, 1}};

class DrawListTest : public RenderTest {
protected:
    // Replaces the painter's callback and draws a frame at once, so what the callback captures by
    // reference need only live until this returns.
    void DrawWith(std::function<void(DrawList&)> paint) {
        _painter->paint = std::move(paint);
        Draw();
    }

    // What is drawn between BeginMask and EndMask shapes the mask instead of showing. Without a
    // sprite the whole rectangle is the shape. The caller owes a PopMask for each call.
    static void PushMask(DrawList& list, const Sprite* shape, const Rect& rect, MaskSide side) {
        list.BeginMask();
        DrawSprite(list, shape, rect, {});
        list.EndMask(side);
    }

    Ref<Painter> _painter = SceneObject::Create("Painter")->AddComponent<Painter>();
};

// The disc has a radius of 2, so (1.9, 1.9), about 2.7 from its centre, stays black. The inner
// mask shuts out x from -0.5 to 0.5, which keeps the origin red while (1, 0) turns green. The
// point (0, 2.5) lies outside the disc, so neither quad reaches it. The blue and white quads come
// after the pops and would be cut if either mask lingered.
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

// The two clips share only the square from 0 to 1, so the red stops there although the inner clip
// alone reaches 2. After the pop the outer clip still holds, and the green quad from -2 to 0 shows
// only from -1 on.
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

// The throw comes with a clip pushed and a mask begun. The sprite at the origin lies outside that
// clip, and it would not show as usual while a mask is being shaped, so it comes out white only if
// both are undone before it is drawn.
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

// The whole picture is red at the top left, green at the top right and blue at the bottom left. A
// horizontal fill of 0.4 runs from -1 to -0.2, or from 0.2 to 1 when reversed, and a vertical one
// keeps the bottom. A radial fill goes clockwise from the top: 0.75 leaves out the top left
// quarter, and half a turn from 270 degrees, which is the left, keeps the upper half.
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
    // The middle of 0 to 255 falls at the middle of the quad, which puts the edge there.
    std::iota(ramp.begin(), ramp.end(), 0);
    DrawWith([&](DrawList& list) {
        list.AddQuad({-1, -1, 2, 2}, list.Atlas().AddGlyph({256, 1}, ramp),
                     {.tint = {1, 0, 0, 1}, .field = {200, 20, {0, 0, 1, 1}}});
    });
    // The quad is 2 units and 200 pixels wide, so 0.01 is a pixel. Three pixels to either side of
    // the edge the colours are already full, and the outline of 20 pixels ends at x = -0.2,
    // between the last two samples.
    EXPECT_THAT(At(0.03f, 0), Shows(Red));
    EXPECT_THAT(At(-0.03f, 0), Shows(Blue));
    EXPECT_THAT(At(-0.17f, 0), Shows(Blue));
    EXPECT_THAT(At(-0.23f, 0), Shows(Black));
}

TEST_F(DrawListTest, EachShapeIndexesItsOwnVerticesAfterThoseBefore) {
    TextureAtlas atlas;
    DrawList list(atlas);
    list.Begin({100, 100});
    // The points lie on a parabola, so no three are in line and no triangle is empty. The
    // furthest, (30, 58), is still on the screen of 100 by 100.
    const auto corners = [](int count) {
        std::vector<Vertex> vertices;
        for (float corner = 0; corner < static_cast<float>(count); ++corner)
            vertices.push_back({{10 + 5 * corner, 10 + 3 * corner * corner, 0}});
        return vertices;
    };
    list.AddQuad({10, 10, 20, 20}, {}, RedPaint);
    list.AddFan(corners(5), {}, RedPaint);
    list.AddStrip(corners(4), {}, RedPaint);
    // Seven indices make two triangles, and the last one is left over.
    const std::array<std::uint32_t, 7> triangles{0, 1, 2, 2, 3, 0, 1};
    list.AddTriangles(corners(4), triangles, {}, RedPaint);

    using testing::ElementsAre;
    EXPECT_THAT(list.Indices(), ElementsAre(0, 1, 2, 0, 2, 3,          // the quad
                                            4, 5, 6, 4, 6, 7, 4, 7, 8, // the fan, from its first vertex
                                            9, 10, 11, 10, 11, 12,     // the strip, pair by pair
                                            13, 14, 15, 15, 16, 13));  // whole triangles only
    // Four, five, four and four vertices: indices count from the start of the list, while nothing
    // is shared between shapes.
    EXPECT_EQ(list.Vertices().size(), 17);
    EXPECT_EQ(list.Items().size(), 4);
    // The quad's 6 indices and the fan's 9 come before the strip. Equal paint does not merge
    // items.
    EXPECT_EQ(list.Items()[2].firstIndex, 15);
    EXPECT_EQ(list.Items()[3].indexCount, 6);
}

TEST_F(DrawListTest, StripsAddedOrLaidTogetherRecordWhatAddingEachInTurnRecords) {
    TextureAtlas atlas;
    DrawList list(atlas);
    list.Begin({100, 100});
    std::vector<Vertex> strips;
    // The vertices zigzag between 0 and 7, and position, texture coordinate and colour all vary,
    // so that a vertex out of place changes the record.
    for (int vertex = 0; vertex < 14; ++vertex)
        strips.push_back({{static_cast<float>(3 * vertex), static_cast<float>(vertex % 2 * 7), 0},
                          {0.5f, static_cast<float>(vertex % 2)},
                          Color(0.1f * static_cast<float>(vertex % 10), 1, 1, 1)});
    const auto each = std::span(strips).first(12);
    // A mark notes how far the record has come. Two marks enclose what was added between them, and
    // IsSameRecord compares one such stretch with another.
    const DrawList::RecordMark start = list.Mark();
    for (std::size_t first = 0; first < each.size(); first += 4)
        list.AddStrip(each.subspan(first, 4), {}, RedPaint);
    const DrawList::RecordMark inTurn = list.Mark();
    // Two vertices too few for a fourth strip are left out.
    list.AddStrips(strips, 4, {}, RedPaint);
    const DrawList::RecordMark together = list.Mark();
    EXPECT_TRUE(list.IsSameRecord(start, inTurn, inTurn, together));
    // Six strips of one paint and one region share a single look.
    EXPECT_EQ(together.looks, 1);
    EXPECT_EQ(list.Items().size(), 6);
    // The second strip of the second lot starts after 12 + 4 vertices, and each strip of four
    // makes two triangles, which is 6 indices.
    EXPECT_EQ(list.Items()[4].firstVertex, 16);
    EXPECT_EQ(list.Items()[5].indexCount, 6);

    // Laid straight into the record, they are recorded alike, and so is what is left over.
    const auto lay = [&](std::span<const Vertex> vertices) {
        // The span is captured by value because the parameter is gone once the callback is
        // returned. The vertices it points to belong to the vector above, which must outlive the
        // call.
        return [vertices](std::vector<Vertex>& to) { to.insert(to.end(), vertices.begin(), vertices.end()); };
    };
    // The callback lays all 14 vertices, so the list itself has to take back the last two for the
    // stretches to match.
    list.LayStrips(4, {}, RedPaint, lay(strips));
    const DrawList::RecordMark laid = list.Mark();
    EXPECT_TRUE(list.IsSameRecord(inTurn, together, together, laid));

    // What is unseen, or is no strip, adds nothing, and what is unseen is not laid.
    list.AddStrips(strips, 4, {}, Paint{Color::Clear()});
    // Two vertices make no triangle, so a strip length of 2 is no strip. In the next call the
    // length is right, but three vertices do not fill one strip.
    list.AddStrips(strips, 2, {}, RedPaint);
    list.AddStrips(std::span(strips).first(3), 4, {}, RedPaint);
    // These three vertices do get laid, and must be removed again for the mark to stay as it was.
    list.LayStrips(4, {}, RedPaint, lay(std::span(strips).first(3)));
    list.LayStrips(2, {}, RedPaint, lay(strips));
    list.LayStrips(4, {}, Paint{Color::Clear()}, [](std::vector<Vertex>&) { ADD_FAILURE() << "Laid what is unseen"; });
    // Equal marks show that not even a look was recorded for the calls that added nothing.
    EXPECT_EQ(list.Mark(), laid);
}

TEST_F(DrawListTest, AShapeSharesTheLookOfTheOneBeforeItOnlyWhenEveryFieldOfItsPaintIsEqual) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // The outline's width is left at its default, so the cases can change it alone.
    const Paint plain{.tint = {0.5f, 0.25f, 1, 1}, .field = {.rangeInPixels = 4, .outlineColor = {0, 0, 0, 1}}};
    // Copies the plain paint and changes one thing in it, so a field left out of the comparison
    // fails exactly its own case.
    const auto changed = [&](auto change) {
        Paint paint = plain;
        change(paint);
        return paint;
    };
    // Whether a shape of the paint shares the look of a plain one before it, and that of one of the same paint.
    const std::tuple<Paint, bool, bool> cases[] = {
        {plain, true, true},
        {changed([](Paint& p) { p.tint.r = 0.5001f; }), false, true},
        {changed([](Paint& p) { p.tint.g = 0.3f; }), false, true},
        {changed([](Paint& p) { p.tint.b = 0.9f; }), false, true},
        {changed([](Paint& p) { p.tint.a = 0.5f; }), false, true},
        {changed([](Paint& p) { p.flash = 0.1f; }), false, true},
        {changed([](Paint& p) { p.dim = 0.1f; }), false, true},
        {changed([](Paint& p) { p.isAdditive = true; }), false, true},
        {changed([](Paint& p) { p.field.rangeInPixels = 5; }), false, true},
        {changed([](Paint& p) { p.field.outlineWidth = 1; }), false, true},
        {changed([](Paint& p) { p.field.outlineColor.r = 1; }), false, true},
        {changed([](Paint& p) { p.field.outlineColor.a = 0.5f; }), false, true},
        // Equal as numbers, though not as bits.
        {changed([](Paint& p) { p.dim = -0.0f; }), true, true},
        // Equal to nothing, itself included.
        {changed([](Paint& p) { p.flash = nan; }), false, false},
        {changed([](Paint& p) { p.field.outlineColor.g = nan; }), false, false},
    };
    TextureAtlas atlas;
    DrawList list(atlas);
    // The plain quad comes first, then the tried paint twice. A changed tint adds one look at the
    // second quad and none at the third; a NaN adds one at both. Comparing bytes would get the
    // last cases wrong, since it parts -0 from 0 and takes a NaN to equal itself.
    for (const auto& [paint, sharesPlain, sharesItself] : cases) {
        list.Begin({100, 100});
        list.SetScreenView();
        list.AddQuad({0, 0, 10, 10}, {}, plain);
        const std::uint32_t looks = list.Mark().looks;
        list.AddQuad({10, 0, 10, 10}, {}, paint);
        const std::uint32_t afterOne = list.Mark().looks;
        list.AddQuad({20, 0, 10, 10}, {}, paint);
        EXPECT_EQ(afterOne, sharesPlain ? looks : looks + 1) << testing::PrintToString(paint);
        EXPECT_EQ(list.Mark().looks, sharesItself ? afterOne : afterOne + 1) << testing::PrintToString(paint);
    }
}

// The answer may err only towards showing: a quad wrongly refused would be missing from the
// picture.
TEST_F(DrawListTest, AQuadWouldShowWhenAnyOfItLiesOnScreenOrACornerLiesBehindTheEye) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // A screen of 100 by 100 pixels, seen flat, and seen through a lens from 10 units before the plane.
    const Matrix4 lens = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f) *
                         glm::lookAt(Vector3(0, 0, -10), Vector3(0, 0, 0), Vector3(0, 1, 0));
    // The rectangle is in pixels in the flat view, and in the lens's world units otherwise.
    struct Case {
        bool isThroughLens;
        Rect rect;
        Paint paint;
        bool wouldShow;
    };
    // The flat cases sit close to the screen's borders. From x = -30, a width of 20 ends at -10
    // and is off, while 30.5 ends at 0.5 and reaches half a pixel in. At the top, y = 100 is off
    // and 99.5 is on. A rectangle with a NaN is never shown.
    const Case cases[] = {
        {false, {10, 10, 20, 20}, RedPaint, true},
        {false, {-30, 40, 20, 20}, RedPaint, false},
        {false, {-30, 40, 30.5f, 20}, RedPaint, true},
        {false, {110, 40, 20, 20}, RedPaint, false},
        {false, {40, -21, 20, 20}, RedPaint, false},
        {false, {40, 100, 20, 20}, RedPaint, false},
        {false, {40, 99.5f, 20, 20}, RedPaint, true},
        {false, {-50, -50, 200, 200}, RedPaint, true},
        // Turned inside out, it still covers the same pixels.
        {false, {60, 60, -20, -20}, RedPaint, true},
        {false, {10, 10, 20, 20}, Paint{Color::Clear()}, false},
        {false, {nan, 10, 20, 20}, RedPaint, false},
        {true, {-1, -1, 2, 2}, RedPaint, true},
        {true, {20, -1, 2, 2}, RedPaint, false},
        // Its far side lies in the eye's plane: the eye sees anything of it, though its other corners are off screen.
        {true, {20, -1, 2, 11}, RedPaint, true},
        {true, {-1, -1, 2, 30}, RedPaint, true},
    };
    TextureAtlas atlas;
    DrawList list(atlas);
    for (const Case& tried : cases) {
        // The view must be set before the transform, because a new view does away with the
        // transform set before it.
        list.Begin({100, 100});
        if (tried.isThroughLens)
            list.SetView(lens);
        else
            list.SetScreenView();
        // The lens looks along the plane's depth: the rectangle is turned to run from the eye's plane into it.
        if (tried.isThroughLens)
            list.SetTransform(glm::rotate(Matrix4(1), glm::radians(-90.0f), Vector3(1, 0, 0)));
        // The turn takes y to a depth of -y. A height of 11 from y = -1 therefore runs from depth
        // 1 to -10, where the eye stands, and a height of 30 runs on behind it. With a height of
        // 2, x = 20 is seen from at most 11 away, where the lens of 90 degrees reaches only 11 to
        // the side.
        EXPECT_EQ(list.WouldShow(tried.rect, tried.paint), tried.wouldShow)
            << tried.isThroughLens << ", " << testing::PrintToString(tried.rect);
    }
}

/// A shape as it was added: the transform from its local space to the clip's, and its local vertices.
struct Added {
    Matrix4 localToClip;
    std::vector<Vertex> vertices;
};

// Goes round from the corner at the rectangle's origin. The order matters, as the test compares
// these with the list's vertices one by one.
std::vector<Vertex> QuadCorners(const Rect& rect) {
    return {{{rect.x, rect.y, 0}, {0, 0}},
            {{rect.Max().x, rect.y, 0}, {1, 0}},
            {{rect.Max().x, rect.Max().y, 0}, {1, 1}},
            {{rect.x, rect.Max().y, 0}, {0, 1}}};
}

TEST_F(DrawListTest, AListMadeFromItsRecordPlacesEachShapeInTheTransformViewClipAndMaskItWasAddedIn) {
    TextureAtlas atlas;
    DrawList list(atlas);
    // Of sizes that turn pixels into the clip's units and back exactly.
    list.Begin({256, 128});
    // Takes pixels to the clip's range of -1 to 1: pixel (16, 32) goes to 16 / 128 - 1 = -0.875
    // and 32 / 64 - 1 = -0.5. Depth is flattened to 0.
    const Matrix4 screen = glm::scale(glm::translate(Matrix4(1), {-1, -1, 0}), {2.0f / 256, 2.0f / 128, 0});
    const Matrix4 moved = glm::translate(Matrix4(1), {16, 32, 0});
    const Matrix4 turned = glm::rotate(glm::translate(Matrix4(1), {100, 50, 0}), 0.5f, {0, 0, 1});
    const Matrix4 view = glm::scale(Matrix4(1), {0.05f, 0.1f, 1});
    // Grows alongside the calls below, with the transform each shape should have been placed by,
    // worked out apart from the list.
    std::vector<Added> added;

    list.SetTransform(moved);
    list.AddQuad({0, 0, 32, 16}, {}, RedPaint);
    added.push_back({screen * moved, QuadCorners({0, 0, 32, 16})});
    // Reading the list part way makes it of what was added so far, and what comes after is added to it.
    ASSERT_EQ(list.Items().size(), 1);
    list.SetTransform(turned);
    // The clip is given in the turned space, so on screen it is a tilted square around (100, 50).
    list.PushClip({-20, -20, 40, 40});
    const std::vector<Vertex> fan{{{0, 0, 0}}, {{20, 0, 0}}, {{20, 10, 0}}, {{0, 15, 0}}, {{-5, 5, 0}}};
    list.AddFan(fan, {}, GreenPaint);
    added.push_back({screen * turned, fan});
    list.PopClip();
    list.BeginMask();
    list.AddQuad({-10, -10, 20, 20}, {}, {});
    added.push_back({screen * turned, QuadCorners({-10, -10, 20, 20})});
    // From here on, shapes show only outside the masking quad. The blue quad lies wholly inside
    // it, but its item must still be recorded.
    list.EndMask(MaskSide::Outside);
    list.AddQuad({-5, -5, 10, 10}, {}, BluePaint);
    added.push_back({screen * turned, QuadCorners({-5, -5, 10, 10})});
    list.PopMask();
    // A new view places what follows in it alone, until a transform is set.
    list.SetView(view);
    const std::vector<Vertex> strip{{{0, 0, 0}}, {{0, 5, 0}}, {{8, 0, 0}}, {{8, 5, 0}}};
    list.AddStrip(strip, {}, RedPaint);
    added.push_back({view, strip});

    const std::span<const DrawItem> items = list.Items();
    // Five shapes were added, and popping the mask made the sixth item.
    ASSERT_EQ(items.size(), 6);
    // The fifth item erases the mask that the third made, with its vertices.
    const std::size_t itemOfShape[] = {0, 1, 2, 3, 5};
    for (std::size_t shape = 0; shape < added.size(); ++shape) {
        const DrawItem& item = items[itemOfShape[shape]];
        ASSERT_EQ(item.vertexCount, added[shape].vertices.size()) << shape;
        for (std::size_t vertex = 0; vertex < item.vertexCount; ++vertex) {
            const Vector4 expected = added[shape].localToClip * Vector4(added[shape].vertices[vertex].position, 1);
            // Positions are found through the item's first vertex, so this also checks that each
            // item points at its own vertices.
            const Vector4 position = list.Vertices()[item.firstVertex + vertex].position;
            for (int axis = 0; axis < 4; ++axis)
                EXPECT_NEAR(position[axis], expected[axis], 1e-5f) << shape << ", " << vertex;
        }
    }
    // Erasing draws the mask's shape again, so it needs no vertices of its own.
    EXPECT_EQ(items[4].firstVertex, items[2].firstVertex);
    EXPECT_EQ(items[4].state.stencil, BatchState::Stencil::Erase);

    using Stencil = BatchState::Stencil;
    // Stencil use, bits, value and whether there is a clip, in the order of the items. A test of
    // no bits lets everything through. The fourth item tests bit 1 for 0, which means outside the
    // mask, and the last is free of both mask and clip.
    const std::tuple<Stencil, int, int, bool> states[] = {
        {Stencil::Test, 0, 0, false}, {Stencil::Test, 0, 0, true},   {Stencil::Write, 1, 1, false},
        {Stencil::Test, 1, 0, false}, {Stencil::Erase, 1, 1, false}, {Stencil::Test, 0, 0, false},
    };
    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto [stencil, bits, value, isClipped] = states[index];
        EXPECT_EQ(items[index].state.stencil, stencil) << index;
        EXPECT_EQ(items[index].state.stencilBits, bits) << index;
        EXPECT_EQ(items[index].state.stencilValue, value) << index;
        EXPECT_EQ(items[index].state.clip.has_value(), isClipped) << index;
    }
    // The clip is the upright screen box around its turned rectangle, and nothing of the fan lies outside it.
    const PixelBox clip = ScissorBox(*items[1].state.clip);
    EXPECT_TRUE(clip.Contains(items[1].bounds));
    // A shared area of 1 says that the pixel at the clip's centre is in the box, so the box is
    // neither empty nor elsewhere.
    EXPECT_EQ(clip.Intersection(PixelBox{{100, 50}, {101, 51}}).Area(), 1);
    // An upright opaque quad covers the pixels within it, and its bounds reach a pixel past it.
    EXPECT_EQ(items[0].bounds, (PixelBox{{15, 31}, {49, 49}}));
    // Moved by (16, 32), the quad of 32 by 16 covers 16 to 48 across and 32 to 48 up.
    EXPECT_EQ(items[0].cover, (PixelBox{{16, 32}, {48, 48}}));
    // The cover promises pixels that are fully hidden, and for the turned fan no such promise is
    // made.
    EXPECT_TRUE(items[1].cover.IsEmpty());
}

TEST_F(DrawListTest, AnOpaqueQuadCoversThePixelsWhoseCentresItHoldsWhereItsPictureIsOpaque) {
    TextureAtlas atlas;
    DrawList list(atlas);
    // In the screen's view, a unit is a pixel.
    list.Begin({256, 128});
    // A picture of 64 texels a side at the page's corner; a texel is 1/128 of the page.
    constexpr float Texel = 1.0f / 128;
    // The picture fills half the page each way, and v falls from bottom to top. The opaque part
    // stops one texel short of each side, though the picture is opaque throughout.
    const AtlasRegion opaque{.page = 0,
                             .bottomLeft = {0, 0.5f},
                             .topRight = {0.5f, 0},
                             .size = {64, 64},
                             .isOpaque = true,
                             .opaqueMin = Vector2(Texel),
                             .opaqueMax = Vector2(0.5f - Texel)};
    // Here four texels on each side may be see-through, so only the part within them can count as
    // cover.
    AtlasRegion rimmed = opaque;
    rimmed.isOpaque = false;
    rimmed.opaqueMin = Vector2(4 * Texel);
    rimmed.opaqueMax = Vector2(0.5f - 4 * Texel);
    // A pixel is covered when its centre, at a half, lies inside. The first quad spans 10.3 to
    // 40.7, which holds the centres 10.5 to 40.5, and so columns 10 up to 41, the end left out.
    // Tinting keeps a picture opaque, while an alpha of 0.99 already takes the whole cover away.
    const std::tuple<const char*, Rect, AtlasRegion, Paint, PixelBox> cases[] = {
        {"a flat colour", {10.3f, 20.2f, 30.4f, 10.1f}, {}, RedPaint, {{10, 20}, {41, 30}}},
        {"a centre too near an edge", {10.49f, 20.2f, 30, 10.29f}, {}, RedPaint, {{11, 20}, {40, 30}}},
        // Read opaque up to its edges, which the page repeats around it.
        {"a picture opaque throughout", {100.2f, 20.2f, 50, 50}, opaque, {}, {{100, 20}, {150, 70}}},
        // 4 texels are 3.125 pixels: from 103.325 to 147.075 across, and 23.325 to 67.075 up.
        {"a picture opaque within a rim", {100.2f, 20.2f, 50, 50}, rimmed, {}, {{103, 23}, {147, 67}}},
        {"a tinted picture", {100.2f, 20.2f, 50, 50}, opaque, {{0.5f, 0.8f, 1, 1}}, {{100, 20}, {150, 70}}},
        {"a faded picture", {100.2f, 20.2f, 50, 50}, opaque, {{1, 1, 1, 0.99f}}, {}},
    };
    for (const auto& [what, rect, region, paint, cover] : cases)
        list.AddQuad(rect, region, paint);
    const std::span<const DrawItem> items = list.Items();
    // Each case must give exactly one item, since the cases and items are matched by index.
    ASSERT_EQ(items.size(), std::size(cases));
    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto& [what, rect, region, paint, cover] = cases[index];
        EXPECT_EQ(items[index].cover, cover) << what;
        // Whatever a quad hides must lie within what it may touch.
        EXPECT_TRUE(items[index].bounds.Contains(cover)) << what;
    }
    // A driver that snaps corners more finely lets a cover reach closer to its edge.
    list.SetSnapStep(1.0f / 256);
    // The second quad starts at 10.49, only 0.01 before the centre of pixel 10. A step of 1/256,
    // about 0.004, can no longer move the edge past that centre, so column 10 now counts. The
    // items are asked for again because the new step changes what is made from the same record.
    EXPECT_EQ(list.Items()[1].cover, (PixelBox{{10, 20}, {40, 30}}));
}

TEST_F(DrawListTest, AListMadeOnAnotherThreadSharesNothingWithTheOneRecordedMeanwhile) {
    TextureAtlas atlas;
    // Records 200 rounds of a quad, a mask and a strip under it, each with its own transform, so
    // the making has plenty of every kind to go through. PopAll closes the mask that EndMask left
    // in force.
    const auto record = [](DrawList& list, float shift) {
        list.Begin({300, 300});
        for (int shape = 0; shape < 200; ++shape) {
            list.SetTransform(glm::translate(Matrix4(1), {shift + static_cast<float>(shape), 10, 0}));
            list.AddQuad({0, 0, 5, 5}, {}, RedPaint);
            list.BeginMask();
            const std::array<Vertex, 3> triangle{{{{0, 0, 0}}, {{4, 0, 0}}, {{0, 4, 0}}}};
            list.AddFan(triangle, {}, {});
            list.EndMask();
            list.AddStrip(std::vector<Vertex>{{{0, 0, 0}}, {{0, 3, 0}}, {{3, 0, 0}}, {{3, 3, 0}}}, {}, GreenPaint);
            list.PopAll();
        }
    };
    // The three lists share the atlas and nothing else. The first is made with no other thread at
    // work and serves as the measure for the second.
    DrawList alone(atlas), made(atlas), next(atlas);
    record(alone, 0);
    alone.Expand();
    record(made, 0);
    {
        // Inside this block only the new thread touches the made list. The thread joins when the
        // block ends, so the block must close before the results are read.
        std::jthread making([&] { made.Expand(); });
        for (int round = 0; round < 20; ++round) {
            // Each round shifts its shapes by a different amount, so anything that strayed into
            // the other list would alter its vertices.
            record(next, static_cast<float>(round));
            next.Expand();
        }
    }
    ASSERT_EQ(made.Vertices().size(), alone.Vertices().size());
    // Compares bytes, without a tolerance: the same record must give the same bits on whichever
    // thread it is made.
    EXPECT_EQ(std::memcmp(made.Vertices().data(), alone.Vertices().data(), made.Vertices().size_bytes()), 0);
    EXPECT_TRUE(std::ranges::equal(made.Indices(), alone.Indices()));
    ASSERT_EQ(made.Items().size(), alone.Items().size());
    for (std::size_t index = 0; index < made.Items().size(); ++index) {
        // Items are compared field by field, including the bounds and covers worked out while the
        // list was made.
        const DrawItem& one = made.Items()[index];
        const DrawItem& other = alone.Items()[index];
        EXPECT_TRUE(one.state == other.state && one.firstVertex == other.firstVertex &&
                    one.firstIndex == other.firstIndex && one.indexCount == other.indexCount &&
                    one.bounds == other.bounds && one.cover == other.cover)
            << index;
    }
    EXPECT_EQ(made.Batches().size(), alone.Batches().size());
}

} // namespace

} // namespace engine
