#include <functional>

#include "engine/app/application.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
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

} // namespace
} // namespace engine
