/*
 * Plays with the physics example: breaks a crate and a box, freezes the pieces, drags a pin along
 * a row of lamps and checks the shared lightmap. Each test starts with Open, which boots the
 * example scene and returns the screen, and then lets the simulation run for a second. Objects are
 * found by path in the playground, and their world positions are turned into screen points for
 * tapping and dragging.
 */
#include "app/composition.h"
#include "engine/physics/physics_world.h"
#include "engine/render/lightmaps.h"
#include "engine/ui/controls.h"
#include "examples/hub/example_hub_screen.h"
#include "examples/physics/physics_example_screen.h"
#include "framework/scene_kit/physics/breakable_object.h"
#include "framework/scene_kit/physics/one_entity_breakable_object.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/game_test.h"

namespace examples {
namespace {

class PhysicsExampleTest : public GameTest {
protected:
    // Returns an empty reference if the boot fails or another screen is current, so callers assert
    // the result before using it.
    Ref<PhysicsExampleScreen> Open() {
        app::StartExamples();
        if (!FinishBoot())
            return {};
        Run(0.5f);
        const Ref<ExampleHubScreen> hub = ScreensManager::Instance()->GetCurrentScreen<ExampleHubScreen>();
        TapOn(*Button(*hub, "Physics"));
        Run(0.5f);
        return ScreensManager::Instance()->GetCurrentScreen<PhysicsExampleScreen>();
    }

    static Ref<SceneObject> Button(const CanvasVisualBase& screen, std::string_view name) {
        // The type needs its namespace here, because inside the class the plain name Button means
        // this helper.
        for (const auto& button : screen.GetComponentsInChildren<engine::Button>(Search::IncludeInactive))
            if (button->Name() == name)
                return &button->GetSceneObject();
        return {};
    }

    // Projects through the playground's own camera and drops the depth, leaving the point that a
    // finger would touch.
    static Vector2 OnScreen(const PhysicsPlayground& playground, Vector3 world) {
        return Vector2(playground.GetCamera()->WorldToScreenPoint(world));
    }

    static Ref<SceneObject> Part(const PhysicsPlayground& playground, std::string_view path) {
        return playground.GetSceneObject().Find(path);
    }
};

TEST_F(PhysicsExampleTest, ATappedCrateFliesApartAndIsGoneAndAPauseHoldsThePieces) {
    const Ref<PhysicsExampleScreen> screen = Open();
    ASSERT_TRUE(screen);
    const Ref<PhysicsPlayground> playground = screen->Playground();
    ASSERT_TRUE(playground);
    Run(1);
    SaveScreenshot("physics_whole");

    const Ref<BreakableObjects::BreakableObject> crate =
        Part(*playground, "Stack/CrateTopLeft")->GetComponent<BreakableObjects::BreakableObject>();
    // Taken just before the tap, after the stack has had its second to come to rest.
    const Vector3 where = crate->Position();
    Tap(OnScreen(*playground, where));
    ASSERT_TRUE(crate->IsBroken());
    // The references are kept in a copy of the list, so the pieces can still be asked about when
    // the crate itself is gone.
    const std::vector<Ref<Rigidbody>> pieces = crate->FragmentsRigidbodies();
    Run(0.5f);
    SaveScreenshot("physics_flying");
    EXPECT_GT(glm::distance(pieces[0]->Position(), pieces[3]->Position()), 0.9f) << "the pieces fly apart";

    screen->SetFrozen(true);
    const Vector3 held = pieces[0]->Position();
    Run(1);
    // Exact equality is meant: a kinematic body is not moved by gravity or collisions, so a frozen
    // piece may not drift at all.
    EXPECT_EQ(pieces[0]->Position(), held);
    EXPECT_TRUE(pieces[0]->IsKinematic());
    SaveScreenshot("physics_paused");
    screen->SetFrozen(false);
    EXPECT_FALSE(pieces[0]->IsKinematic());
    Run(2);
    SaveScreenshot("physics_gone");
    // A reference turns false once its object is destroyed, so these lines check that crate and
    // piece are really removed and not just hidden.
    EXPECT_FALSE(crate);
    EXPECT_FALSE(pieces[0]);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PhysicsExampleTest, ABoxBreaksAndTheLampsFollowThePin) {
    const Ref<PhysicsExampleScreen> screen = Open();
    ASSERT_TRUE(screen);
    const Ref<PhysicsPlayground> playground = screen->Playground();
    Run(1);
    const Ref<OneEntityBreakableObject> box =
        Part(*playground, "Stack/BoxLeft")->GetComponent<OneEntityBreakableObject>();
    Tap(OnScreen(*playground, box->Position()));
    EXPECT_TRUE(box->IsBroken());

    // Draws the seven lamps as text, left to right by index, with * for a lamp that glows.
    auto lit = [&] {
        std::string glows;
        for (int i = 0; i < 7; ++i)
            glows += Part(*playground, fmt::format("Lamps/L{}/Glow", i))->IsActiveSelf() ? "*" : ".";
        return glows;
    };
    EXPECT_EQ(lit(), "..***..");
    // A point slightly above the marker's position, where the drag takes hold of the pin.
    const Vector3 pin = playground->Marker()->Position() + Vector3(0, 0.4f, 0);
    Drag({OnScreen(*playground, pin), OnScreen(*playground, pin + Vector3(1.5f, 0, 0)),
          OnScreen(*playground, pin + Vector3(3, 0, 0))});
    Step(2);
    // Moving the pin by 3 moves the light by three lamps: 2, 3 and 4 become 5, 6 and 7. As the row
    // ends at 6, two are left glowing.
    EXPECT_EQ(lit(), ".....**");
    SaveScreenshot("physics_pin");

    // The two stalls share one slot of the lightmap table.
    EXPECT_EQ(Service<Lightmaps>().Table().size(), 1u);
    EXPECT_EQ(Part(*playground, "StallRight/Roof")->GetComponent<Drawable>()->LightmapIndex(), 0);

    TapOn(*Button(*screen, "Close"));
    Run(0.5f);
    // Closing the example destroys its playground, and with it the physics objects inside, instead
    // of hiding it for the next visit.
    EXPECT_FALSE(playground);
}

} // namespace
} // namespace examples
