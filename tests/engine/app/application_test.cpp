/*
 * Drives a whole application through the fixture and checks what pausing, quitting, restarting and
 * resizing do to frames, clocks and pictures. Frame counts and dates are read from the static
 * clocks, and lifecycle calls from a recorder. Where pixels matter, a scene is spawned and stepped
 * before the picture is captured.
 */
#include "engine/core/random.h"
#include "engine/platform/clock.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"
#include "support/lifecycle_recorder.h"

namespace engine {
namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, APauseStopsTheFramesButNotTheDate) {
    const Ref<LifecycleRecorder> recorder = LifecycleRecorder::Create();
    const DateTime start = Clock::Now();
    Run(1);
    App().SetPaused(true);
    App().SetPaused(true);
    // One second of running made 60 frames. These 100 seconds add none, yet they move the date,
    // which ends 1 + 100 = 101 seconds on.
    App().Step(100);
    App().SetPaused(false);
    EXPECT_EQ(Time::Frame(), 60);
    EXPECT_NEAR((Clock::Now() - start).TotalSeconds(), 101, 0.01);

    App().Quit();
    App().Quit();
    Step();
    EXPECT_EQ(Time::Frame(), 60);
    // A repeated pause or quit is told once, and quitting tells a pause first.
    EXPECT_THAT(recorder->calls, testing::ElementsAre("pause", "resume", "pause", "quit"));
}

TEST_F(ApplicationTest, ARestartCarriesOverOnlyTheDate) {
    const float firstDraw = Random::Value();
    const Ref<SceneObject> object = SceneObject::Create("Old");
    Time::SetScale(3);
    Run(2);
    const DateTime left = Clock::Now();

    Restart(TimeSpan::FromHours(5));
    EXPECT_FALSE(object.IsReadable());
    // The random sequence starts over with each application, so its first draw repeats.
    EXPECT_EQ(Random::Value(), firstDraw);
    EXPECT_EQ(Clock::Now(), left.AddHours(5));
    // The clocks are the new application's, not the last one's.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(Time::Now(), 0);
    Step();
    EXPECT_EQ(Time::Frame(), 1);
}

TEST_F(ApplicationTest, AWideWindowIsDrawnBetweenBlackBars) {
    Spawn(R"({"Canvas": {}, "children": {"Fill": {"Image": {"color": "#ff0000"}}}})");
    Step();
    EXPECT_EQ(Capture().At(5, 900).r, 255);

    App().Resize({200, 80});
    Step();
    const Bitmap frame = Capture();
    ASSERT_EQ(frame.size, Vector2Int(200, 80));
    // The picture is 60 wide and centred: (200 - 60) / 2 = 70, so columns 70 to 129 are red. The
    // samples lie on both sides of each edge.
    for (int x : {0, 69, 70, 129, 130, 199})
        EXPECT_EQ(frame.At(x, 40).r, x >= 70 && x < 130 ? 255 : 0) << x;

    App().SavePng(DataFolder() / "frame.png");
    EXPECT_THAT(TryReadFile(DataFolder() / "frame.png").value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(ApplicationTest, AnApplicationGoesWithAFrameInFlightAndTheNextDrawsAfresh) {
    const auto fill = [&](const char* color) {
        Spawn(fmt::format(R"({{"Canvas": {{}}, "children": {{"Fill": {{"Image": {{"color": "{}"}}}}}}}})", color));
        Step();
    };
    for (const char* color : {"#ff0000", "#00ff00"}) {
        fill(color);
        // Handed to the render thread, and left there as the application goes, with no quit to wait for it.
        App().Draw();
        RestartAbruptly();
    }
    fill("#0000ff");
    const Bitmap frame = Capture();
    EXPECT_EQ(frame.At(270, 480), (Pixel{0, 0, 255, 255}));
}

} // namespace
} // namespace engine
