/*
 * Takes close-up screenshots of the hero standing, ready and running, for judging by eye. Apart
 * from the board being built, nothing is asserted.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "support/board_test.h"

namespace game {
namespace {

class ScarfLookTest : public BoardTest {};

TEST_F(ScarfLookTest, Look) {
    ASSERT_TRUE(Board({"F _ _ _ _", ". . . . .", "H . . . ."}));
    for (const Ref<Camera>& camera : Service<Scenes>().FindComponents<Camera>()) {
        // The interface camera is left alone, and only the other orthographic cameras zoom in.
        if (camera->IsOrthographic() && camera->GetSceneObject().GetLayer() != Layer::UI) {
            camera->SetOrthographicSize(1.2f);
            // The depth is kept, so the camera moves only across the board.
            Vector3 p = camera->GetSceneObject().Position();
            camera->GetSceneObject().SetPosition({Hero().Position().x, Hero().Position().y + 0.3f, p.z});
        }
    }
    Run(0.5f);
    SaveScreenshot("look_idle");
    Drag({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    Run(0.2f);
    SaveScreenshot("look_ready");
    Lift();
    for (int i = 0; i < 4; ++i) {
        Run(0.07f);
        SaveScreenshot(fmt::format("look_run_{}", i));
    }
}

} // namespace
} // namespace game
