/*
 * Checks how a camera rig moves between two presets: eased, cut short by a forced change, and with
 * a look target and a shake. Notes passed as callbacks write to a trace, which tells whether each
 * one has run by then.
 */
#include "framework/camera/camera_controller.h"
#include "support/framework_test.h"

namespace framework {
namespace {

class CameraControllerTest : public FrameworkTest {
protected:
    // Far has settings of its own for a switch from Far to Far: 0.2 seconds at follow speed 1,
    // instead of the 1 second it takes from Default.
    Ref<CameraController> rig = SpawnAs<CameraController>(R"({"Camera": {}, "CameraController": {
        "currentCamera": "@", "defaultCameraType": "Default", "cameraInfos": [
            {"type": "Default", "positionOffset": [0, 0, -10], "angle": [0, 0, 30], "followSpeed": 60, "lookSpeed": 60,
             "isOrtographic": true},
            {"type": "Far", "positionOffset": [4, 0, -20], "followSpeed": 60, "lookSpeed": 60, "switchDuration": 1,
             "isOrtographic": true,
             "switchSettings": {"prevCameraTypes": ["Far"], "switchDuration": 0.2, "switchFollowSpeed": 1}}]}})");
};

TEST_F(CameraControllerTest, StartsAtItsPresetAndEasesToTheNext) {
    Step(3);
    ExpectNear(ToEuler(rig->Rotation()), {0, 0, 30});
    rig->SetNewCameraInfo("Far", Note("switched"), Note("setup "));
    Run(0.5f);
    // Halfway through the 1 second from (0, 0, -10) to (4, 0, -20).
    ExpectNear(rig->Position(), {2, 0, -15});
    EXPECT_EQ(TakeTrace(), "setup ");
    Run(0.6f);
    EXPECT_EQ(TakeTrace(), "switched");

    rig->SetNewCameraInfo("Far");
    EXPECT_EQ(rig->CurrentFollowSpeed, 1);
    Run(0.3f);
    EXPECT_EQ(rig->CurrentFollowSpeed, 60);
}

TEST_F(CameraControllerTest, AForcedChangeEndsTheEasedOneForGood) {
    rig->SetNewCameraInfo("Far", Note("abandoned"));
    rig->SwitchSize({1, 20, Curve::Linear()});
    Run(0.3f);
    rig->SetNewCameraInfo("Default", {}, {}, true);
    rig->SwitchSize({0, 7}, {}, true);
    // Long enough for both abandoned changes to have ended, so a late effect of either would show.
    Run(1);
    ExpectNear(rig->Position(), {0, 0, -10});
    ExpectNear(ToEuler(rig->Rotation()), {0, 0, 30});
    EXPECT_EQ(rig->CameraSize(), 7);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(CameraControllerTest, LooksAtItsTargetAndSettlesAfterAShake) {
    rig->SetNewCameraInfo("Far", {}, {}, true);
    rig->CurrentLookTarget = Spawn(R"({"position": [4, 5, -15]})");
    rig->Shake(Note("still"));
    Step(2);
    EXPECT_GT(glm::distance(rig->Position(), rig->TargetPosition()), 0.001f);
    Run(0.3f);
    EXPECT_EQ(TakeTrace(), "still");
    // From (4, 0, -20) to the target at (4, 5, -15) is (0, 5, 5), the same direction as (0, 1, 1).
    ExpectNear(rig->GetSceneObject().Forward(), Normalized(Vector3(0, 1, 1)));
}

} // namespace
} // namespace framework
