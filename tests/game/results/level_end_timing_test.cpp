#include <fmt/format.h>

#include "framework/camera/camera_controller.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/exit/level_final_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/results/result_screens.h"
#include "support/board_test.h"

namespace game {
namespace {

/// The end of a level with the game's own timings: the gate opening and the walk out should take only as long as
/// what they show, so that the player is never kept waiting for nothing.
class LevelEndTimingTest : public BoardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Board(
            {"F . . . . . .", ". . . . . . .", "H r r r r r r"},
            {.Level = R"("levelTargetController": {"targetInfos": [{"extends": "Board/RobotTarget", "count": 6}]})"}));
        _camera = TheLevel().GetSceneObject().Find("Rig")->GetComponent<CameraController>();
        _restSize = _camera->CameraSize();
    }

    /// Seconds from now until `isDone`, on the 60 Hz clock of the tests.
    float SecondsUntil(const std::function<bool()>& isDone) {
        int frames = 0;
        EXPECT_TRUE(RunUntil([&] { return isDone() || (++frames, false); }));
        return static_cast<float>(frames) / 60;
    }
    bool IsCameraAtRest() const { return std::abs(_camera->CameraSize() - _restSize) < 1e-4f; }

    Ref<CameraController> _camera;
    float _restSize = 0;
};

TEST_F(LevelEndTimingTest, TheGateOpensAndTheWinCardComesWithoutAWaitForShow) {
    Drag({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    Lift();
    // From the release of the chain that opens the gate: the camera leans into the run and then into the opening
    // gate, comes back, and the player can draw again.
    float zoomStart = -1, zoomEnd = -1;
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
        const float now = static_cast<float>(frames++) / 60;
        if (zoomStart < 0 && !IsCameraAtRest())
            zoomStart = now;
        if (zoomStart >= 0 && IsCameraAtRest() && zoomEnd < 0)
            zoomEnd = now;
        else if (!IsCameraAtRest())
            zoomEnd = -1;
        return zoomEnd >= 0 && TheLevel().GetLevelTargetController()->IsComplete() && !TheLevel().IsLockInput().Value();
    }));
    const float turn = static_cast<float>(frames - 1) / 60;
    fmt::print("zoomed from {:.2f} to {:.2f} s after the chain that opens the gate; next chain at {:.2f} s\n",
               zoomStart, zoomEnd, turn);
    EXPECT_LT(zoomEnd, 2.3f) << "the camera is back at rest";
    EXPECT_LT(turn - zoomEnd, 0.2f) << "the next chain can follow as soon as the camera is back";

    bool isInside = false;
    TheLevel().FinalLevelController()->OnFinalCharacterKilled.Add([&] { isInside = true; });
    Drag({{5, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}});
    Lift();
    ASSERT_TRUE(RunUntil([&] { return isInside; }));
    const float card =
        SecondsUntil([] { return static_cast<bool>(ScreensManager::Instance()->GetCurrentScreen<WinScreen>()); });
    fmt::print("win card {:.2f} s after the hero broke into the gate\n", card);
    EXPECT_LT(card, 1.0f) << "from the hero breaking into the gate to the win card";
}

} // namespace
} // namespace game
