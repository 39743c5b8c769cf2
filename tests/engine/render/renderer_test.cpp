#include <array>
#include <functional>
#include <tuple>

#include "engine/app/application.h"
#include "engine/async/worker_pool.h"
#include "engine/platform/screen.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "render_test.h"

namespace engine {
namespace {

class RendererTest : public RenderTest {
protected:
    /// Draws as a frame of the game does, and tells whether a new picture came of it.
    bool DrawsNewPicture() {
        App().Draw();
        return App().GetRenderer()->HasNewPicture();
    }
    Bitmap Buffer() { return App().GetRenderer()->ReadPixels(Screen::WindowSize()); }
};

TEST_F(RendererTest, AStillSceneIsNotDrawnAgainAndItsPictureStays) {
    const Ref<SceneObject> flag = Spawn(R"({"SpriteRenderer": {"sprite": "Flag"}})");
    EXPECT_TRUE(DrawsNewPicture());
    const Bitmap drawn = Buffer();
    const int drawCalls = App().GetRenderer()->DrawCalls();
    Step();
    EXPECT_FALSE(DrawsNewPicture());
    EXPECT_EQ(Buffer().pixels, drawn.pixels);
    EXPECT_EQ(App().GetRenderer()->DrawCalls(), drawCalls);

    // Whatever changes the picture draws it again.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { flag->SetPosition({0.5f, 0, 0}); }},
        {"a background", [&] { _camera->SetBackgroundColor(Color::White()); }},
        {"a new picture", [&] { Spawn(R"({"position": [2, 0], "SpriteRenderer": {"sprite": "Disc"}})"); }},
        {"a hidden object", [&] { flag->SetActive(false); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(DrawsNewPicture()) << name;
        EXPECT_FALSE(DrawsNewPicture()) << name;
    }
    // A capture always draws, and shows what a full drawing shows.
    _camera->SetBackgroundColor(Color::Black());
    EXPECT_TRUE(DrawsNewPicture());
    Draw();
    EXPECT_EQ(At(2, 0), White);
    EXPECT_EQ(At(0.25f, 0.25f), Black);
}

TEST_F(RendererTest, AFrameDrawsOnlyWhereItChangedAndShowsWhatAWholeDrawingShows) {
    _camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    const Ref<SceneObject> under = Spawn(R"({"SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> glass =
        Spawn(R"({"position": [0.3, 0.2], "SpriteRenderer": {"sprite": "Disc", "color": "#ff00ff80"}})");
    const Ref<SceneObject> mover = Spawn(R"({"position": [-1.5, 2], "SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> edge = Spawn(R"({"position": [2.2, -2], "SpriteRenderer": {"sprite": "Disc"}})");
    const Ref<SceneObject> hidden =
        Spawn(R"({"position": [-1, -3], "active": false, "SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> line = Spawn(R"({"LineRenderer": {"positions": [[-2.5, -1], [-2, -1.5], [-1.5, -1]],
                                                            "width": 0.2, "startColor": "#00ff00c0"}})");
    ExpectPartLikeWhole("the first picture");

    Ref<SceneObject> added;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { mover->SetPosition({-1.3f, 2.1f, 0}); }},
        {"a turn", [&] { mover->SetRotation(glm::angleAxis(0.5f, Vector3(0, 0, 1))); }},
        {"a new colour", [&] { mover->GetComponent<SpriteRenderer>()->SetColor({1, 0.5f, 0, 1}); }},
        {"a hidden object", [&] { mover->SetActive(false); }},
        {"a shown object", [&] { hidden->SetActive(true); }},
        {"a move under a transparent picture", [&] { under->SetPosition({0.05f, -0.05f, 0}); }},
        {"a new order", [&] { glass->GetComponent<SpriteRenderer>()->SetSortingOrder(-1); }},
        {"a picture across the screen's edge", [&] { edge->SetPosition({2.6f, -2, 0}); }},
        {"a picture wholly off the screen", [&] { edge->SetPosition({4, -2, 0}); }},
        {"a picture that comes between others",
         [&] { added = Spawn(R"({"position": [1, 1], "SpriteRenderer": {"sprite": "Disc"}})"); }},
        {"a picture that goes", [&] { under->DestroyNow(); }},
        {"a line that bends",
         [&] {
             const std::array<Vector3, 3> bent{{{-2.5f, -1, 0}, {-2, -1.7f, 0}, {-1.5f, -1, 0}}};
             line->GetComponent<LineRenderer>()->SetPositions(bent);
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        const PartAndWhole drawn = ExpectPartLikeWhole(name);
        EXPECT_GT(drawn.drawnShare, 0) << name;
        EXPECT_LT(drawn.drawnShare, 0.3) << name;
    }

    // A frame sends only what touches the part that it draws.
    added->SetPosition({1.1f, 1, 0});
    const PartAndWhole drawn = ExpectPartLikeWhole("a lone move");
    EXPECT_GT(drawn.sentItems, 0);
    EXPECT_LT(drawn.sentItems, drawn.allItems);

    // A change of view draws the whole screen.
    _camera->GetSceneObject().SetPosition({0.01f, 0, -10});
    EXPECT_NEAR(ExpectPartLikeWhole("a moved camera").drawnShare, 1, 1e-9);
}

TEST_F(RendererTest, WhatAnOpaquePictureThatStaysCoversIsNotDrawnAgain) {
    _camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    // Opaque but for its round corners.
    AddPicture("Card", R"(viewBox="0 0 160 160")", R"(<rect width="160" height="160" rx="40" fill="#fc8"/>)");
    const Ref<SceneObject> mover =
        Spawn(R"({"position": [0, -2.5], "scale": [0.3, 0.3, 1], "SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> card =
        Spawn(R"({"position": [0, 2], "scale": [3, 3, 1], "SpriteRenderer": {"sprite": "Card", "sortingOrder": 1}})");
    const Ref<SceneObject> flat = Spawn(
        R"({"position": [-1.2, -1], "SpriteRenderer": {"size": [1.5, 1.5], "color": "#336699", "sortingOrder": 1}})");
    const Ref<SpriteRenderer> cardSprite = card->GetComponent<SpriteRenderer>();
    ExpectPartLikeWhole("the first picture");
    const auto moveTo = [&](Vector2 to, const char* what) {
        mover->SetPosition({to, 0});
        return ExpectPartLikeWhole(what).drawnShare;
    };
    const double open = moveTo({0.05f, -2.5f}, "a move in the open");
    EXPECT_GT(open, 0);
    moveTo({0, 2}, "a move in under the card");

    const auto moveWithin = [&](Vector2 to, const char* what) {
        mover->SetPosition({to, 0});
        EXPECT_FALSE(DrawsNewPicture()) << what;
        mover->SetPosition({to + Vector2(0.05f, 0), 0});
        EXPECT_EQ(ExpectPartLikeWhole(what).drawnShare, 0) << what;
    };
    moveWithin({0, 2}, "a move wholly under an opaque picture");
    // A picture that moves by too little to see keeps its pose in the kept picture, and covers what it covered there.
    card->SetPosition(Vector3(0.001f, 2, 0));
    mover->SetPosition(Vector3(0.1f, 2, 0));
    EXPECT_FALSE(DrawsNewPicture()) << "a move under an opaque picture that moves by too little to see";
    card->SetPosition(Vector3(0, 2, 0));
    EXPECT_EQ(ExpectPartLikeWhole("the opaque picture back where it was drawn").drawnShare, 0);
    cardSprite->SetFlipX(true);
    ExpectPartLikeWhole("a mirrored card");
    moveWithin({0.3f, 2.2f}, "a move wholly under an opaque mirrored picture");
    moveTo({-1.2f, -1}, "a move in under a flat colour");
    moveWithin({-1.2f, -1}, "a move wholly under a flat colour");

    // The card's opaque part ends some way before its round corners begin, 1.27 units from its middle.
    moveTo({1.2f, 2}, "a move to the edge of the card's opaque part");
    const double edge = moveTo({1.25f, 2}, "a move out of the card's opaque part");
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, open * 0.8) << "only what the opaque part leaves is drawn";

    cardSprite->SetColor({1, 1, 1, 0.9f});
    ExpectPartLikeWhole("a card that lets some through");
    EXPECT_GT(moveTo({0, 2}, "a move under a partly transparent picture"), open * 0.9);
    cardSprite->SetColor(Color::White());
    ExpectPartLikeWhole("an opaque card again");
    card->SetLocalScale({3, 3.05f, 1});
    ExpectPartLikeWhole("a card that grows");
    card->SetRotation(glm::angleAxis(0.01f, Vector3(0, 0, 1)));
    ExpectPartLikeWhole("a card that turns");
    EXPECT_GT(moveTo({0.05f, 2}, "a move under a turned picture"), open * 0.9) << "only upright pictures cover";
    card->SetRotation({});
    card->SetPosition(Vector3(0, 3, 0));
    EXPECT_GT(ExpectPartLikeWhole("the card moves away").drawnShare, 0);
    mover->GetComponent<SpriteRenderer>()->SetSortingOrder(2);
    EXPECT_GT(moveTo({0, 2.5f}, "a move above the card"), open * 0.9);
}

TEST_F(RendererTest, WhatACoverOverTheWholeScreenHidesIsNotDrawn) {
    _camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    const Ref<SceneObject> flag = Spawn(R"({"position": [-1, 1], "SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> disc = Spawn(R"({"position": [1, -1], "SpriteRenderer": {"sprite": "Disc"}})");
    const Ref<SceneObject> cover =
        Spawn(R"({"SpriteRenderer": {"size": [100, 100], "color": "#336699", "sortingOrder": 5}})");
    const Ref<SpriteRenderer> coverSprite = cover->GetComponent<SpriteRenderer>();
    const auto underCover = [&](const char* what) {
        const PartAndWhole drawn = ExpectPartLikeWhole(what);
        EXPECT_EQ(drawn.allItems, 1) << what << ": only the cover is drawn";
        return Buffer();
    };
    const Bitmap covered = underCover("a cover over everything");
    // What lies under it changes nothing that shows, and the picture is the one that the cover alone makes.
    flag->SetPosition({-0.5f, 1, 0});
    EXPECT_EQ(underCover("a move under the cover").pixels, covered.pixels);
    flag->SetActive(false);
    disc->SetActive(false);
    EXPECT_EQ(underCover("the cover alone").pixels, covered.pixels);
    flag->SetActive(true);
    disc->SetActive(true);
    underCover("the pictures under it again");

    // A cover that leaves an edge of the screen, or lets something through, hides nothing; what it hid shows again.
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"a cover that leaves an edge", [&] { cover->SetPosition({52, 0, 0}); }},
        {"a cover that lets some through", [&] { coverSprite->SetColor({0.2f, 0.4f, 0.6f, 0.9f}); }},
    };
    for (const auto& [what, opening] : openings) {
        cover->SetPosition({});
        coverSprite->SetColor({0.2f, 0.4f, 0.6f, 1});
        underCover(what);
        opening();
        EXPECT_EQ(ExpectPartLikeWhole(what).allItems, 3) << what;
    }
}

TEST_F(RendererTest, AWholeDrawingLeavesOutWhatLaterOpaqueItemsHideWhollyAndShowsTheSamePixels) {
    _camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    const Sprite* flag = Load<Sprite>("Flag").Get();
    const Sprite* disc = Load<Sprite>("Disc").Get();
    // Under two cards that meet, whose edge runs through a column of pixels: a flat colour on the left, and on the
    // right a picture that is opaque throughout, from the edge on. Each pixel of that column is the right card's, since
    // its centre lies on that side, so neither card alone covers the flag, but both together do. A unit is 100 pixels.
    struct Scene {
        const char* what;
        float rightEdge = 0.503f;
        Paint rightPaint;
        bool isMasked = false, hasHiddenMask = false;
        int hidden = 0;
    };
    const Scene scenes[] = {
        {.what = "two cards that cover it together", .hidden = 1},
        {.what = "cards that leave the middle of a pixel between them", .rightEdge = 0.5055f},
        {.what = "cards that cover under a mask", .isMasked = true},
        {.what = "a faded card", .rightPaint = {{1, 1, 1, 0.99f}}},
        {.what = "a tinted and flashed card", .rightPaint = {.tint = {0.5f, 0.8f, 1, 1}, .flash = 0.3f}, .hidden = 1},
        {.what = "a mask's shape under them", .hasHiddenMask = true, .hidden = 1},
    };
    const Ref<Painter> painter = SceneObject::Create("Painter")->AddComponent<Painter>();
    painter->paint = [](DrawList&) {};
    App().Draw();
    Renderer& renderer = *App().GetRenderer();
    renderer.SetStraightFrames(NeverStraight);
    for (const Scene& scene : scenes) {
        painter->paint = [&](DrawList& list) {
            DrawSprite(list, flag, {0.25f, 0.25f, 0.5f, 0.5f}, {});
            if (scene.hasHiddenMask) {
                // The cards hide its shape, which is drawn all the same: what follows reads the stencil.
                list.BeginMask();
                list.AddQuad({0.3f, 0.3f, 0.6f, 0.2f}, {}, {});
                list.EndMask();
                list.AddQuad({-1, -1, 3, 3}, {}, {.tint = {1, 0, 0, 1}});
                list.PopMask();
            }
            if (scene.isMasked) {
                list.BeginMask();
                DrawSprite(list, disc, {0.3f, 0.3f, 0.4f, 0.4f}, {});
                list.EndMask();
            }
            list.AddQuad({-0.2f, 0, 0.703f, 1}, {}, {.tint = {0.2f, 0.6f, 0.4f, 1}});
            DrawSprite(list, flag, {scene.rightEdge, 0, 0.6f, 1}, scene.rightPaint);
            list.PopAll();
        };
        const auto drawWhole = [&](bool leavesOut) {
            renderer.SetLeavesOutHidden(leavesOut);
            renderer.ForgetPicture();
            App().Draw();
            return std::pair(renderer.ReadPixels(Screen::WindowSize()), renderer.SentItems());
        };
        const auto [all, allSent] = drawWhole(false);
        const auto [left, leftSent] = drawWhole(true);
        ExpectSamePixels(left, all, scene.what);
        EXPECT_EQ(allSent - leftSent, scene.hidden) << scene.what;
        // Straight to the window, too.
        renderer.SetStraightFrames({.busyShare = 0, .busyFrames = 1});
        renderer.ForgetPicture();
        App().Draw();
        EXPECT_TRUE(renderer.IsStraight()) << scene.what;
        EXPECT_EQ(renderer.SentItems(), leftSent) << scene.what;
        ExpectSamePixels(renderer.ReadPixels(Screen::WindowSize()), all, scene.what);
        renderer.SetStraightFrames(NeverStraight);
    }
}

TEST_F(RendererTest, FramesThatChangeMostOfTheScreenGoStraightToTheWindowAndShowWhatAWholeDrawingShows) {
    _camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    // The wide picture covers most of the screen; the band, under half of it, as a breathing board does.
    const Ref<SceneObject> wide = Spawn(R"({"scale": [5, 8, 1], "SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> band = Spawn(
        R"({"position": [0, -2.4], "scale": [5.4, 4.4, 1], "SpriteRenderer": {"sprite": "Disc", "color": "#ff00ff80"}})");
    const Ref<SceneObject> dot = Spawn(R"({"position": [1, 3.5], "SpriteRenderer": {"sprite": "Disc"}})");
    struct State {
        float wideX = 0, bandAlpha = 0.5f, dotX = 1;
        Color background{0.2f, 0.3f, 0.4f, 1};
    };
    std::vector<std::pair<const char*, State>> states{
        {"the first picture", {}},
        {"a change of under half the screen", {.bandAlpha = 0.6f}},
        {"a change of most of it", {.wideX = 0.1f, .bandAlpha = 0.6f}},
        {"a small change", {.wideX = 0.1f, .bandAlpha = 0.6f, .dotX = 1.2f}},
        {"no change", {.wideX = 0.1f, .bandAlpha = 0.6f, .dotX = 1.2f}},
        {"the last small change before going back", {.wideX = 0.1f, .bandAlpha = 0.6f, .dotX = 1.1f}},
        {"a small change drawn in part", {.wideX = 0.1f, .bandAlpha = 0.6f, .dotX = 0.9f}},
        {"a change of under half the screen drawn in part", {.wideX = 0.1f, .bandAlpha = 0.7f, .dotX = 0.9f}},
        {"going straight again", {.wideX = 0.1f, .bandAlpha = 0.8f, .dotX = 0.9f}},
        {"a new background", {.wideX = 0.1f, .bandAlpha = 0.8f, .dotX = 0.9f, .background = {0.5f, 0.1f, 0.1f, 1}}},
        {"a small change drawn straight",
         {.wideX = 0.1f, .bandAlpha = 0.8f, .dotX = 1, .background = {0.5f, 0.1f, 0.1f, 1}}},
    };
    std::vector<Frame> frames;
    for (const auto& [name, state] : states)
        frames.push_back({name, [&, state] {
                              wide->SetPosition({state.wideX, 0, 0});
                              band->GetComponent<SpriteRenderer>()->SetColor({1, 0, 1, state.bandAlpha});
                              dot->SetPosition({state.dotX, 3.5f, 0});
                              _camera->SetBackgroundColor(state.background);
                          }});
    const StraightFrames straight{.busyShare = 0.4, .busyFrames = 2, .quietFrames = 3};
    const std::vector<bool> expected{false, true, true, true, true, false, false, false, true, true, true};
    // A letterboxed window puts the picture inside a larger buffer, with black beside it, and never goes straight.
    for (const Vector2Int& window : {Screen::DefaultSize, Vector2Int(560, 1400)}) {
        SCOPED_TRACE(fmt::format("a window of {} x {}", window.x, window.y));
        App().Resize(window);
        const bool isLetterboxed = window != Screen::DefaultSize;
        const std::vector<Drawn> drawn = ExpectFramesLikeWhole(frames, straight);
        for (std::size_t index = 0; index < frames.size(); ++index) {
            EXPECT_EQ(drawn[index].isStraight, expected[index] && !isLetterboxed) << frames[index].name;
            EXPECT_EQ(drawn[index].isNew, index != 4) << frames[index].name;
        }
        if (!isLetterboxed)
            EXPECT_NEAR(drawn[5].drawnShare, 1, 1e-9) << "the kept picture is drawn whole as frames go back to it";
        EXPECT_LT(drawn[6].drawnShare, 0.1);
        EXPECT_GT(drawn[7].drawnShare, 0.4);
        EXPECT_LT(drawn[7].drawnShare, 0.6);
    }
}

TEST_F(RendererTest, ChangesFarApartAreDrawnInBoxesOfTheirOwnInAFewCalls) {
    _camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    Spawn(R"({"scale": [9, 9, 1], "SpriteRenderer": {"sprite": "Disc", "color": "#80808080"}})");
    std::vector<Ref<SceneObject>> movers;
    for (int mover = 0; mover < 6; ++mover)
        movers.push_back(Spawn(fmt::format(R"({{"position": [{}, {}], "scale": [0.3, 0.3, 1],
                                                "SpriteRenderer": {{"sprite": "{}"}}}})",
                                           mover % 2 * 3 - 1.5, mover / 2 * 3 - 3, mover % 2 ? "Flag" : "Disc")));
    ExpectPartLikeWhole("the first picture");
    for (const Ref<SceneObject>& mover : movers)
        mover->SetPosition(mover->Position() + Vector3(0.05f, 0.02f, 0));
    const PartAndWhole drawn = ExpectPartLikeWhole("six moves");
    EXPECT_LT(drawn.drawnShare, 0.05);
    EXPECT_EQ(drawn.sentItems, drawn.allItems) << "the backdrop touches every box, and is sent once";
    App().Draw();
    for (const Ref<SceneObject>& mover : movers)
        mover->SetPosition(mover->Position() - Vector3(0.05f, 0.02f, 0));
    App().Draw();
    EXPECT_EQ(App().GetRenderer()->DrawnBoxes().size(), movers.size());
    // The boxes are marked in one call, and the items are drawn once through the mark.
    EXPECT_LE(App().GetRenderer()->DrawCalls(), 3);
}

TEST_F(RendererTest, AChangeTooSmallToSeeWaitsUntilItAddsUp) {
    // At 100 pixels to the unit.
    constexpr float Pixel = 0.01f;
    const Ref<SceneObject> flag = Spawn(R"({"SpriteRenderer": {"sprite": "Flag"}})");
    ExpectPartLikeWhole("the first picture");

    flag->SetPosition({0.1f * Pixel, 0, 0});
    EXPECT_FALSE(DrawsNewPicture()) << "a tenth of a pixel";
    // The picture keeps the pose that it drew, and the next steps are told from there.
    int drawn = 0;
    for (int frame = 2; frame <= 11; ++frame) {
        flag->SetPosition({0.1f * Pixel * static_cast<float>(frame), 0, 0});
        drawn += DrawsNewPicture() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 3) << "a tenth of a pixel a frame for ten frames";
    flag->SetPosition(flag->Position() + Vector3(Pixel, 0, 0));
    EXPECT_GT(ExpectPartLikeWhole("a pixel at once").drawnShare, 0);

    const Ref<SpriteRenderer> sprite = flag->GetComponent<SpriteRenderer>();
    sprite->SetColor({1, 1, 1 - 0.5f / 255, 1});
    EXPECT_FALSE(DrawsNewPicture()) << "half a step of colour";
    sprite->SetColor({1, 1, 1 - 2.0f / 255, 1});
    EXPECT_TRUE(DrawsNewPicture()) << "two steps of colour";

    // What is drawn anyway around it takes it at its pose of now: a whole drawing shows the same.
    const Ref<SceneObject> cover = Spawn(
        R"({"position": [0, 0, -1], "scale": [3, 3, 1], "SpriteRenderer": {"sprite": "Disc", "color": "#ffffff40"}})");
    ExpectPartLikeWhole("a cover");
    flag->SetPosition(flag->Position() + Vector3(0.1f * Pixel, 0, 0));
    cover->SetPosition({0.05f, 0, -1});
    ExpectPartLikeWhole("a tenth of a pixel under a move");
}

TEST_F(RendererTest, ChangesMergeIntoAFewBoxesOrTheWholeScreen) {
    DirtyRegion region;
    const Vector2Int screen{500, 1000};
    const auto finished = [&](std::initializer_list<PixelBox> boxes) {
        region.Begin(screen);
        for (const PixelBox& box : boxes)
            region.Add(box);
        region.Finish();
        return std::vector(region.Boxes().begin(), region.Boxes().end());
    };
    using Boxes = std::vector<PixelBox>;
    EXPECT_EQ(finished({}), Boxes());
    EXPECT_EQ(finished({{{10, 10}, {10, 50}}}), Boxes()) << "an empty box";
    EXPECT_EQ(finished({{{-20, 990}, {30, 1100}}}), Boxes({{{0, 990}, {30, 1000}}})) << "off the screen in part";
    EXPECT_EQ(finished({{{0, 0}, {20, 20}}, {{10, 10}, {30, 30}}, {{100, 100}, {120, 120}}}),
              Boxes({{{0, 0}, {30, 30}}, {{100, 100}, {120, 120}}}))
        << "overlapping boxes";
    // Two boxes that grow into a third take it in too.
    EXPECT_EQ(finished({{{0, 0}, {10, 10}}, {{20, 0}, {30, 10}}, {{5, 0}, {25, 10}}}), Boxes({{{0, 0}, {30, 10}}}));

    // One box more than there may be, far apart but for the first two.
    region.Begin(screen);
    region.Add({{0, 0}, {10, 10}});
    region.Add({{12, 0}, {22, 10}});
    for (int box = 0; box + 1 < static_cast<int>(DirtyRegion::MostBoxes); ++box)
        region.Add({{box % 8 * 60, 100 + box / 8 * 100}, {box % 8 * 60 + 10, 110 + box / 8 * 100}});
    region.Finish();
    const Boxes many(region.Boxes().begin(), region.Boxes().end());
    EXPECT_EQ(many.size(), DirtyRegion::MostBoxes);
    EXPECT_EQ(many[0], PixelBox({{0, 0}, {22, 10}})) << "the nearest are merged";
    for (std::size_t a = 0; a < many.size(); ++a)
        for (std::size_t b = a + 1; b < many.size(); ++b)
            EXPECT_FALSE(many[a].Overlaps(many[b]));

    // However many come, they end in a few boxes that hold them all.
    Boxes added;
    for (int box = 0; box < 300; ++box)
        added.push_back({{box * 37 % 490, box * 53 % 990}, {box * 37 % 490 + 3, box * 53 % 990 + 2}});
    region.Begin(screen);
    for (const PixelBox& box : added)
        region.Add(box);
    region.Finish();
    EXPECT_LE(region.Boxes().size(), DirtyRegion::MostBoxes);
    for (const PixelBox& box : added)
        EXPECT_TRUE(std::ranges::any_of(region.Boxes(), [&](const PixelBox& kept) { return kept.Contains(box); }))
            << box.min.x << ", " << box.min.y;

    EXPECT_EQ(finished({{{0, 0}, {500, 400}}, {{0, 500}, {500, 800}}}), Boxes({PixelBox::Whole(screen)}))
        << "most of the screen";
    EXPECT_TRUE(region.IsWhole());
}

TEST_F(RendererTest, PicturesThatSpillOntoANewPageStartTheAtlasAfreshInTheSameFrame) {
    // Each takes about a ninth of a page.
    for (int index = 0; index < 10; ++index)
        AddPicture(fmt::format("Large{}", index), R"(viewBox="0 0 800 800")",
                   fmt::format(R"(<rect width="800" height="800" fill="#{:02x}0000"/>)", 20 * (index + 1)));
    std::vector<Ref<SceneObject>> shown;
    const auto show = [&](int first) {
        for (const Ref<SceneObject>& object : std::exchange(shown, {}))
            object->DestroyNow();
        for (int index = first; index < first + 5; ++index)
            shown.push_back(Spawn(fmt::format(R"({{"SpriteRenderer": {{"sprite": "Large{}"}}}})", index)));
    };
    show(0);
    EXPECT_TRUE(DrawsNewPicture());
    // The pictures of the screen that is gone are not kept beside those of the new one.
    show(5);
    EXPECT_TRUE(DrawsNewPicture());
    EXPECT_EQ(App().GetRenderer()->Atlas().PageCount(), 1);
    EXPECT_THAT(Buffer().At(270, 480), Shows(Pixel{200, 0, 0, 255}));
    show(0);
    EXPECT_TRUE(DrawsNewPicture());
    EXPECT_EQ(App().GetRenderer()->Atlas().PageCount(), 1);
    EXPECT_THAT(Buffer().At(270, 480), Shows(Pixel{100, 0, 0, 255}));
}

TEST_F(RendererTest, PicturesMadeAheadAreTakenUpByTheNextDrawUnlessTheirSizeChanged) {
    App().Draw();
    Renderer& renderer = *App().GetRenderer();
    const Ref<SceneObject> flag = Spawn(R"({"SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> disc = Spawn(R"({"position": [2, 0], "SpriteRenderer": {"sprite": "Disc"}})");
    StartRastersAhead();
    // A second call while they are being made leaves them to the first.
    StartRastersAhead();
    Draw();
    EXPECT_EQ(renderer.RastersTakenAhead(), 2);
    ExpectFlagAt({0, 0}, 0.25f);
    EXPECT_EQ(At(2, 0), White);

    // A picture that grows before it is drawn is made there at its new size.
    const Ref<SceneObject> large = Spawn(R"({"position": [-2, -2], "SpriteRenderer": {"sprite": "Flag"}})");
    StartRastersAhead();
    large->SetLocalScale(Vector3(3));
    Draw();
    EXPECT_EQ(renderer.RastersTakenAhead(), 0);
    ExpectFlagAt({-2, -2}, 0.5f);
    // What was made for the old size is gone with that draw.
    StartRastersAhead();
    Draw();
    EXPECT_EQ(renderer.RastersTakenAhead(), 0);
}

TEST_F(RendererTest, PicturesOfInactiveObjectsMadeAheadAreTakenWhenTheyAreShownInTheNextFrame) {
    App().Draw();
    Renderer& renderer = *App().GetRenderer();
    // What is inactive below it is not made; it is drawn at its own size once it is shown.
    const Ref<SceneObject> faller = Spawn(R"({"active": false, "position": [-1, 0],
        "SpriteRenderer": {"sprite": "Flag"}, "children": {
            "Disc": {"position": [2, 0], "SpriteRenderer": {"sprite": "Disc"}},
            "Later": {"active": false, "position": [2, -2], "scale": 2, "SpriteRenderer": {"sprite": "Flag"}}}})");
    const std::array<const SceneObject*, 1> fallers{faller.Get()};
    StartRastersForNextFrameOf(fallers);
    // The frame that puts it in place shows none of it, and takes nothing.
    Draw();
    EXPECT_EQ(renderer.RastersTakenAhead(), 0);
    EXPECT_EQ(At(-1.2f, 0.2f), Black);
    faller->SetActive(true);
    faller->Find("Later")->SetActive(true);
    Draw();
    EXPECT_EQ(renderer.RastersMade(), 3);
    EXPECT_EQ(renderer.RastersTakenAhead(), 2);
    ExpectFlagAt({-1, 0}, 0.2f);
    EXPECT_EQ(At(1, 0), White);
    EXPECT_EQ(At(0.6f, -1.6f), Red);

    // Made for a frame that does not come next, asked in a frame that is not drawn, or for an object that is gone by
    // the Draw, they are not taken. Each is too far above any raster of its sprite's for that to serve it, or to
    // stand in for it, or of a sprite that has none.
    AddPicture("Square", R"(viewBox="0 0 160 160")", R"(<rect width="160" height="160" fill="#fff"/>)");
    const std::tuple<const char*, const char*, float, std::function<void(const Ref<SceneObject>&)>> cases[] = {
        {"two draws later", "Disc", 2.5f, [&](const Ref<SceneObject>&) { Draw(); }},
        {"asked in an undrawn frame", "Square", 1, [&](const Ref<SceneObject>&) { Step(); }},
        {"destroyed", "Disc", 4, [&](const Ref<SceneObject>& late) { late->DestroyNow(); }},
    };
    for (const auto& [name, sprite, scale, between] : cases) {
        const Ref<SceneObject> late = Spawn(
            fmt::format(R"({{"active": false, "position": [0, 2], "scale": {}, "SpriteRenderer": {{"sprite": "{}"}}}})",
                        scale, sprite));
        const std::array<const SceneObject*, 1> lates{late.Get()};
        StartRastersForNextFrameOf(lates);
        between(late);
        Draw();
        if (!late)
            continue;
        late->SetActive(true);
        Draw();
        EXPECT_EQ(renderer.RastersMade(), 1) << name;
        EXPECT_EQ(renderer.RastersTakenAhead(), 0) << name;
        EXPECT_EQ(At(0, 2), White) << name;
        late->DestroyNow();
        Draw();
    }
}

TEST_F(RendererTest, PicturesMadeAheadThatAreReadyReachThePagesBesideThoseThatTheFrameMakes) {
    App().Draw();
    Renderer& renderer = *App().GetRenderer();
    // With no workers, what is asked ahead is made at once, and is ready when the frame gathers its list.
    Service<WorkerPool>().Shutdown();
    const Ref<SceneObject> flag = Spawn(R"({"position": [-1.5, 0], "SpriteRenderer": {"sprite": "Flag"}})");
    StartRastersAhead();
    // Drawn after the flag, and made in the frame.
    const Ref<SceneObject> disc = Spawn(R"({"position": [1.5, 0], "SpriteRenderer": {"sprite": "Disc"}})");
    Draw();
    EXPECT_EQ(renderer.RastersMade(), 2);
    EXPECT_EQ(renderer.RastersTakenAhead(), 1);
    ExpectFlagAt({-1.5f, 0}, 0.25f);
    EXPECT_EQ(At(1.5f, 0), White);
    // Drawn again in full, the picture is the same: nothing that the atlas holds is missing from its pages.
    const Bitmap drawn = Buffer();
    renderer.ForgetPicture();
    Draw();
    EXPECT_EQ(Buffer().pixels, drawn.pixels);
}

TEST_F(RendererTest, APictureThatAppearsSmallFindsItsNaturalSizeMadeAheadAsItGrows) {
    App().Draw();
    Renderer& renderer = *App().GetRenderer();
    // On this screen the design size's scale is half a picture's pixel to a screen pixel, at which the flag is 0.8
    // units wide; at 0.3 it is drawn below that step.
    const Ref<SceneObject> flag = Spawn(R"({"position": [-1, 0], "scale": 0.3,
                                            "SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> disc = Spawn(R"({"position": [1, 0], "scale": 0.3,
                                            "SpriteRenderer": {"sprite": "Disc"}})");
    Draw();
    EXPECT_EQ(renderer.RastersTakenAhead(), 0);
    // A few frames pass as it falls in.
    for (int frame = 0; frame < 3; ++frame)
        Draw();
    EXPECT_EQ(renderer.RastersTakenAhead(), 0);

    // The frame in which it grows makes nothing.
    flag->SetLocalScale(Vector3(0.8f));
    Draw();
    EXPECT_EQ(renderer.RastersTakenAhead(), 1);
    ExpectFlagAt({-1, 0}, 0.2f);

    // One that stays small is dropped after a few frames, and growing later makes its raster there.
    for (int frame = 0; frame < Renderer::GrownRasterDraws; ++frame)
        Draw();
    disc->SetLocalScale(Vector3(0.8f));
    Draw();
    EXPECT_EQ(renderer.RastersTakenAhead(), 0);
    EXPECT_EQ(At(1, 0), White);
}

TEST_F(RendererTest, APictureThatChangesItsSizeShowsItsLastRasterForAFrameWhileItsOwnIsMadeBesideIt) {
    App().Draw();
    Renderer& renderer = *App().GetRenderer();
    // On this screen the flag's raster is at the step above the design size's, and the disc's too.
    const Ref<SceneObject> flag = Spawn(R"({"position": [-1.5, 0], "SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> disc = Spawn(R"({"position": [1.5, 1.5], "SpriteRenderer": {"sprite": "Disc"}})");
    Draw();
    EXPECT_EQ(renderer.RastersMade(), 2);
    // Growing by a step, and shrinking by more than its raster may be reduced: each is drawn with the raster that it
    // had.
    flag->SetLocalScale(Vector3(1.5f));
    disc->SetLocalScale(Vector3(0.2f));
    Draw();
    EXPECT_EQ(renderer.RastersMade(), 0);
    ExpectFlagAt({-1.5f, 0}, 0.5f);
    EXPECT_EQ(At(1.5f, 1.5f), White);
    // The next frame takes their own, though nothing changed; what it shows is what a whole drawing shows.
    Draw();
    EXPECT_EQ(renderer.RastersMade(), 2);
    EXPECT_EQ(renderer.RastersTakenAhead(), 2);
    ExpectFlagAt({-1.5f, 0}, 0.5f);
    const Bitmap drawn = Buffer();
    renderer.ForgetPicture();
    App().Draw();
    EXPECT_EQ(renderer.RastersMade(), 0);
    ExpectSamePixels(drawn, Buffer(), "the frame that took them");

    // One that appears far larger than any of its sprite's rasters is made in its frame; one that appears smaller
    // than one of them is drawn with it for a frame, also where a drawing keeps no raster of its own.
    Spawn(R"({"position": [0, -2.5], "scale": 0.5, "SpriteRenderer": {"sprite": "Flag"}})");
    Spawn(R"({"position": [-1, 2], "scale": 4, "SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<Painter> painter = SceneObject::Create("Painter")->AddComponent<Painter>();
    const Sprite* discPicture = Load<Sprite>("Disc").Get();
    painter->paint = [&](DrawList& list) { DrawSprite(list, discPicture, {1.5f, -2.5f, 0.3f, 0.3f}, {}); };
    Draw();
    EXPECT_EQ(renderer.RastersMade(), 1);
    EXPECT_EQ(renderer.RastersTakenAhead(), 0);
    ExpectFlagAt({0, -2.5f}, 0.12f);
    ExpectFlagAt({-1, 2}, 1);
    EXPECT_EQ(At(1.65f, -2.35f), White);
    Draw();
    EXPECT_EQ(renderer.RastersMade(), 2);
    EXPECT_EQ(renderer.RastersTakenAhead(), 2);
}

TEST_F(RendererTest, FramesThatMakePicturesShowWhatAWholeDrawingShows) {
    App().Draw();
    Renderer& renderer = *App().GetRenderer();
    // On this screen a unit is a hundred pixels, and the design size is drawn at half a picture's pixel to a screen
    // pixel: the large disc's raster is at twice that, and serves the middling one, reduced.
    Spawn(R"({"position": [-2, 2], "scale": 1.6, "SpriteRenderer": {"sprite": "Disc"}})");
    Spawn(R"({"position": [0, 2], "scale": 0.84, "SpriteRenderer": {"sprite": "Disc"}})");
    Spawn(R"({"position": [2, 2], "SpriteRenderer": {"sprite": "Flag"}})");
    EXPECT_TRUE(DrawsNewPicture());
    // A raster just below the large one, which the middling disc then takes; two small ones far below, wished by two
    // discs each; and one above all the others, too far above to be stood in for. What did not wish draws as it did,
    // and the kept records' checks tell of any that would draw otherwise.
    const std::vector<std::vector<std::string>> added = {
        {R"({"position": [-2, 0], "scale": 0.64, "SpriteRenderer": {"sprite": "Disc"}})"},
        {R"({"position": [0, 0], "scale": 0.16, "SpriteRenderer": {"sprite": "Disc"}})",
         R"({"position": [1, 0], "scale": 0.16, "SpriteRenderer": {"sprite": "Disc"}})",
         R"({"position": [2, 0], "scale": 0.16, "SpriteRenderer": {"sprite": "Flag"}})",
         R"({"position": [3, 0], "scale": 0.16, "SpriteRenderer": {"sprite": "Flag"}})"},
        {R"({"position": [0, -2], "scale": 4, "SpriteRenderer": {"sprite": "Disc"}})"},
    };
    for (const std::vector<std::string>& objects : added) {
        for (const std::string& object : objects)
            Spawn(object);
        // Those near a raster of their sprite's are drawn with it first, and take their own in the next frame.
        EXPECT_TRUE(DrawsNewPicture());
        int made = renderer.RastersMade();
        App().Draw();
        made += renderer.RastersMade();
        EXPECT_GE(made, 1);
        const Bitmap drawn = Buffer();
        renderer.ForgetPicture();
        App().Draw();
        EXPECT_EQ(renderer.RastersMade(), 0);
        EXPECT_EQ(Buffer().pixels, drawn.pixels);
    }
}

TEST_F(RendererTest, AReadBackRightAfterADrawSeesThatFrame) {
    const Ref<SceneObject> flag = Spawn(R"({"SpriteRenderer": {"sprite": "Flag"}})");
    // Each frame differs from the last, in part or in all, and is read back before anything else waits for it.
    const std::pair<const char*, std::function<void()>> frames[] = {
        {"the first", [] {}},
        {"a new background", [&] { _camera->SetBackgroundColor(Color::White()); }},
        {"a move", [&] { flag->SetPosition({1, 1, 0}); }},
        {"a hidden picture", [&] { flag->SetActive(false); }},
    };
    const Vector3 middle = _camera->WorldToScreenPoint({1.25f, 1.25f, 0});
    const Vector2Int point{FloorToInt(middle.x), FloorToInt(middle.y)};
    const Pixel expected[] = {Black, White, Green, White};
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
        frames[frame].second();
        App().Draw();
        EXPECT_THAT(Buffer().At(point.x, point.y), Shows(expected[frame])) << frames[frame].first;
    }
}

TEST_F(RendererTest, FramesGatheredWhileTheLastIsDrawnShowWhatAWholeDrawingShows) {
    _camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    const Ref<SceneObject> mover = Spawn(R"({"position": [-2, 0], "SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> disc = Spawn(R"({"position": [1, 2], "SpriteRenderer": {"sprite": "Disc"}})");
    const Ref<SceneObject> line = Spawn(R"({"LineRenderer": {"positions": [[-2.5, -1], [-2, -1.5], [-1.5, -1]],
                                                            "width": 0.2, "startColor": "#00ff00c0"}})");
    App().Draw();
    // Nothing waits between the frames, so each is gathered while the one before it is found and drawn.
    for (int frame = 1; frame <= 12; ++frame) {
        const auto step = static_cast<float>(frame);
        mover->SetPosition({-2 + 0.3f * step, 0.1f * step, 0});
        disc->SetActive(frame % 3 != 0);
        const std::array<Vector3, 3> bent{{{-2.5f, -1, 0}, {-2, -1 - 0.1f * step, 0}, {-1.5f, -1, 0}}};
        line->GetComponent<LineRenderer>()->SetPositions(bent);
        App().Draw();
    }
    EXPECT_EQ(ExpectPartLikeWhole("the frame after them").drawnShare, 0);
    EXPECT_FALSE(DrawsNewPicture());
}

TEST_F(RendererTest, PicturesThatOnlyMultiplyDrawAlikeWhicheverProgramTheirRunIsDrawnWith) {
    // Pictures read as they are, tinted or not, are drawn with a cheaper program when nothing in their run adds a
    // colour or reads a distance field. Between them lie a flashed quad and a field, which share their run in a whole
    // drawing but not in a part that leaves them out: the pixels must be the same either way.
    _camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    Spawn(R"({"scale": [5, 9, 1], "SpriteRenderer": {"sprite": "Disc", "color": "#80c0a0"}})");
    const Ref<SceneObject> mover = Spawn(R"({"position": [-1.5, 2.5], "SpriteRenderer": {"sprite": "Flag"}})");
    const Ref<SceneObject> glass = Spawn(
        R"({"position": [1.3, -2.2], "scale": [1.7, 1.3, 1], "SpriteRenderer": {"sprite": "Disc", "color": "#ff00ff80"}})");
    const Ref<Painter> painter = SceneObject::Create("Painter")->AddComponent<Painter>();
    painter->SetSortingOrder(1);
    Paint flashed{.tint = {0.3f, 0.6f, 0.9f, 0.8f}, .flash = 0.4f};
    const Sprite* disc = Load<Sprite>("Disc").Get();
    painter->paint = [&](DrawList& list) {
        list.AddQuad({-0.6f, -0.6f, 1.2f, 1.2f}, {}, flashed);
        DrawSprite(list, disc, {1.1f, 0.4f, 1.4f, 1.4f}, {.field = {3, 0.5f, {1, 0, 0, 1}}});
    };
    // Each picture has its own raster by the frames that are compared, none standing in for another.
    App().Draw();
    App().Draw();
    struct State {
        Vector2 mover{-1.5f, 2.5f};
        float glassAlpha = 0.5f, flash = 0.4f;
    };
    const std::pair<const char*, State> states[] = {
        {"the first picture", {}},
        {"a plain move far from the others", {.mover = {-1.3f, 2.6f}}},
        {"a plain move onto the flashed quad", {.mover = {-0.2f, 0.3f}}},
        {"a plain move away again", {.mover = {-1.4f, -2.5f}}},
        {"a tint that changes", {.mover = {-1.4f, -2.5f}, .glassAlpha = 0.7f}},
        {"a flash that changes", {.mover = {-1.4f, -2.5f}, .glassAlpha = 0.7f, .flash = 0.6f}},
        {"a flash that ends", {.mover = {-1.4f, -2.5f}, .glassAlpha = 0.7f, .flash = 0}},
        {"a plain move over the field", {.mover = {1.5f, 1}, .glassAlpha = 0.7f, .flash = 0}},
    };
    std::vector<Frame> frames;
    for (const auto& [name, state] : states)
        frames.push_back({name, [&, state] {
                              mover->SetPosition({state.mover, 0});
                              glass->GetComponent<SpriteRenderer>()->SetColor({1, 0, 1, state.glassAlpha});
                              flashed.flash = state.flash;
                          }});
    // Through the kept picture, in parts, and straight to the window, whole.
    for (const StraightFrames& straight : {NeverStraight, StraightFrames{.busyShare = 0, .busyFrames = 1}}) {
        const std::vector<Drawn> drawn = ExpectFramesLikeWhole(frames, straight);
        for (std::size_t index = 1; index < frames.size(); ++index) {
            EXPECT_TRUE(drawn[index].isNew) << frames[index].name;
            if (straight.busyFrames != 1)
                EXPECT_LT(drawn[index].drawnShare, 0.6) << frames[index].name;
        }
    }
}

TEST_F(RendererTest, AFailedDrawingIsToldAtTheNextWaitAndTheFramesAfterItDrawAgain) {
    const Ref<SceneObject> flag = Spawn(R"({"SpriteRenderer": {"sprite": "Flag"}})");
    Draw();
    // A picture taller than the driver can keep fails on the render thread, after Draw has returned.
    flag->SetActive(false);
    const Vector2Int window = Screen::WindowSize();
    Screen::FitToWindow({16000, 40000});
    App().Draw();
    EXPECT_THAT([&] { App().WaitForDrawing(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot keep a picture")));

    Screen::FitToWindow(window);
    flag->SetActive(true);
    Draw();
    ExpectFlagAt({0, 0}, 0.25f);
    EXPECT_EQ(At(1, 1), Black);
}

} // namespace
} // namespace engine
