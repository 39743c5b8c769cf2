/*
 * Shows the sample scene at three screen sizes and checks its pixels, line count and button at the
 * same design places. One tap for each size makes the three clicks.
 */
#include "support/sample_scene.h"
#include "ui_test.h"

namespace engine {
namespace {

using SampleSceneTest = UiTest;

TEST_F(SampleSceneTest, DrawsAndAnswersAtEverySize) {
    _camera->SetEnabled(false);
    // Get searches below _canvas, so it has to point at the scene's own canvas before the button
    // is looked up.
    _canvas = Spawn(SampleScene)->GetComponentInChildren<Canvas>();
    int clicks = 0;
    Get<Button>("Button")->OnClick.Add([&] { ++clicks; });
    Run(0.3f);

    for (Vector2Int size : {Vector2Int(540, 960), Vector2Int(1080, 1920), Vector2Int(768, 1024)}) {
        const std::string name = fmt::format("sample_scene_{}x{}", size.x, size.y);
        SCOPED_TRACE(name);
        App().Resize(size);
        SaveScreenshot(name);
        Draw();
        EXPECT_EQ(Seen(120, -80), Green);
        EXPECT_THAT(Seen(200, -80), Shows(Pixel{0xff, 0xf6, 0xe3, 255}));
        EXPECT_THAT(Seen(-400, 384), testing::Not(Shows(Seen(-400, 800))));
        EXPECT_EQ(Get<Label>("Panel/Text")->LineCount(), 3);
        Tap(Point(0, -770));
    }
    EXPECT_EQ(clicks, 3);
}

} // namespace
} // namespace engine
