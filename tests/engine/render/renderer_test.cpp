#include <functional>

#include "engine/app/application.h"
#include "engine/platform/screen.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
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

    const Boxes many = finished({{{0, 0}, {10, 10}},
                                 {{12, 0}, {22, 10}},
                                 {{400, 0}, {410, 10}},
                                 {{0, 900}, {10, 910}},
                                 {{400, 900}, {410, 910}}});
    EXPECT_EQ(many.size(), DirtyRegion::MostBoxes);
    EXPECT_EQ(many[0], PixelBox({{0, 0}, {22, 10}})) << "the nearest are merged";
    for (std::size_t a = 0; a < many.size(); ++a)
        for (std::size_t b = a + 1; b < many.size(); ++b)
            EXPECT_FALSE(many[a].Overlaps(many[b]));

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
    EXPECT_EQ(At(-0.25f, 0.25f), Red);
    EXPECT_EQ(At(0.25f, 0.25f), Green);
    EXPECT_EQ(At(0, -0.25f), Blue);
    EXPECT_EQ(At(2, 0), White);

    // A picture that grows before it is drawn is made there at its new size.
    const Ref<SceneObject> large = Spawn(R"({"position": [-2, -2], "SpriteRenderer": {"sprite": "Flag"}})");
    StartRastersAhead();
    large->SetLocalScale(Vector3(3));
    Draw();
    EXPECT_EQ(renderer.RastersTakenAhead(), 0);
    EXPECT_EQ(At(-2.5f, -1.5f), Red);
    EXPECT_EQ(At(-1.5f, -1.5f), Green);
    EXPECT_EQ(At(-2, -2.5f), Blue);
    // What was made for the old size is gone with that draw.
    StartRastersAhead();
    Draw();
    EXPECT_EQ(renderer.RastersTakenAhead(), 0);
}

} // namespace
} // namespace engine
