/*
 * Drives clickable elements with a simulated pointer and checks what they report. The fixture
 * builds a small world, and Add puts elements into it whose events write words into a trace.
 * Press, Tap and Drag take screen points, which OnScreen derives from world points, and TakeTrace
 * hands back what was noted since it was last called. The controller links pointer and elements:
 * it is initialized before the first press, and once disposed it passes nothing on.
 */
#include "engine/physics/collider.h"
#include "framework/scene_kit/input/clickable_implementations.h"
#include "framework/scene_kit/input/common_clickable_game_elements_controller.h"
#include "support/framework_test.h"

namespace framework {
namespace {

// A bare JSON member without outer braces, since Add pastes it into the object text that it
// builds.
const char* const clickJson = R"("CommonClickableGameElementClickImplementation": {})";
const char* const dragJson = R"("CommonClickableGameElementDragImplementation": {})";

/// An orthographic camera on the main canvas looks at the world from z = -10; its rays start 0.3 ahead of it.
class ClickablesTest : public FrameworkTest {
protected:
    ClickablesTest() {
        world = Spawn(R"({"children": {
            "View": {"position": [0, 0, -10], "Camera": {}, "children": {"Canvas": {"Canvas": {"camera": "@View"}}}},
            "Controller": {"CommonClickableGameElementsController": {"cameraType": "Gui", "clickableLayers": ["Default"]}},
            "Wall": {"position": [0, -3, 0], "BoxCollider": {}},
            "Hidden": {"position": [-2, 0, 0], "layer": "UI", "BoxCollider": {}, "CommonClickableGameElement": {},
                "CommonClickableGameElementClickImplementation": {}}}})");
        *ScreenUtils::MainCanvas = world->GetComponentInChildren<Canvas>();
        camera = world->GetComponentInChildren<Camera>();
        controller = world->GetComponentInChildren<CommonClickableGameElementsController>();
        // The handler and the main canvas are both in place before Initialize, so the controller
        // can find the Gui camera whenever it looks for it.
        controller->OnMissClickEvent.Add(Note("miss "));
        controller->Initialize();
    }

    // The implementation text goes in raw as the last member, so it must be a whole JSON member
    // with no comma after it; the doubled braces come out of fmt as single ones. "complete" is
    // noted by the implementation, "down" and "up" by its element, so the trace also shows which
    // of the two spoke first.
    template <class Implementation>
    Ref<Implementation> Add(const std::string& name, Vector3 position, const std::string& implementation) {
        const Ref<Implementation> added =
            SpawnAs<Implementation>(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "BoxCollider": {{}},
                "CommonClickableGameElement": {{}}, {}}})",
                                                name, position.x, position.y, position.z, implementation),
                                    world);
        added->OnComplete.Add(Note("complete "));
        added->ClickableGameElement()->OnDownEvent.Add(Note("down "));
        added->ClickableGameElement()->OnUpEvent.Add(Note("up "));
        return added;
    }

    // The parameter hides the field of the same name. The depth that comes with the screen point
    // is dropped.
    Vector2 OnScreen(Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }

    Ref<SceneObject> world;
    Ref<Camera> camera;
    Ref<CommonClickableGameElementsController> controller;
};

TEST_F(ClickablesTest, AClickCompletesOnlyWhenReleasedOverTheObject) {
    const auto button = Add<CommonClickableGameElementClickImplementation>("Button", {1, 1, 0}, clickJson);
    const Ref<CommonClickableGameElement> element = button->ClickableGameElement();
    // Off centre but still inside the unit box, which spans 0.5 to 1.5 on both axes.
    Press(OnScreen({1.4f, 0.6f, 0}));
    EXPECT_TRUE(element->IsDown());
    EXPECT_EQ(element->ClickCamera, camera);
    EXPECT_EQ(controller->PressedElements().size(), 1u);
    Release();
    EXPECT_TRUE(element->IsUp());
    EXPECT_TRUE(controller->PressedElements().empty());
    EXPECT_EQ(TakeTrace(), "down complete up ");

    // The box ends at y = 1.5, so at y = 2 the pointer is let go over empty space: the element
    // still gets its up, but no complete.
    Drag({OnScreen({1, 1, 0}), OnScreen({1, 2, 0})});
    EXPECT_EQ(TakeTrace(), "down up ");

    // Empty space, and an element on a layer that is not clickable, miss; a collider without an element does nothing.
    for (Vector3 point : {Vector3(2, 3, 0), Vector3(0, -3, 0), Vector3(-2, 0, 0)})
        Tap(OnScreen(point));
    EXPECT_EQ(TakeTrace(), "miss miss ");

    // An element that does not track clicks takes the tap without even a miss. Tracking is on
    // again before the dispose, so the second tap can only be silent because of the controller.
    element->ShouldTrackClick = false;
    Tap(OnScreen({1, 1, 0}));
    element->ShouldTrackClick = true;
    controller->Dispose();
    Tap(OnScreen({1, 1, 0}));
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(ClickablesTest, DisposingTheControllerReleasesWhatIsHeld) {
    const auto button = Add<CommonClickableGameElementClickImplementation>("Button", {1, 1, 0}, clickJson);
    Press(OnScreen({1, 1, 0}));
    // The pointer is still down here, so Dispose itself has to lift the element, and the Release
    // below must not add a second up.
    controller->Dispose();
    EXPECT_TRUE(button->ClickableGameElement()->IsUp());
    Release();
    // The release ray is cast where the pointer is at the dispose, over the button.
    EXPECT_EQ(TakeTrace(), "down complete up ");
}

TEST_F(ClickablesTest, ADraggedObjectFollowsThePointerAndStaysWhereItIsLetGo) {
    // Camera rays start at z = -10 + 0.3 = -9.7, so a ray offset of 9.7 holds the piece at z = 0,
    // the plane it began in. The high acceleration lets it catch up with the pointer before the
    // checks.
    const auto piece = Add<CommonClickableGameElementDragImplementation>(
        "Piece", {1, 1, 0},
        R"("CommonClickableGameElementDragImplementation": {"movingAcceleration": 1000, "movingRayOffset": 9.7, "collider": "@"})");
    piece->OnDragging.Add(Note("."));
    const Ref<Collider> collider = piece->GetComponent<Collider>();
    // The drag component is disabled while idle; a press enables it and the release disables it
    // again.
    EXPECT_FALSE(piece->IsEnabled());

    Press(OnScreen({1, 1, 0}));
    EXPECT_FALSE(collider->IsEnabled());
    MoveTo(OnScreen({-1, 2, 0}));
    Step();
    ExpectNear(piece->Position(), {-1, 2, 0});
    ExpectNear(piece->TargetPosition(), {-1, 2, 0});
    ExpectNear(piece->LastMousePosition(), {OnScreen({-1, 2, 0}), 0});
    Release();
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_FALSE(piece->IsEnabled());
    // The number of dots depends on the frames that passed, so only the two ends are compared:
    // dragging is reported right after down and right before complete.
    const std::string trace = TakeTrace();
    EXPECT_TRUE(trace.starts_with("down .")) << trace;
    EXPECT_TRUE(trace.ends_with(".complete up ")) << trace;

    // Let go, it stays; its collider came along, so it is picked up again where it lies.
    Step(5);
    ExpectNear(piece->Position(), {-1, 2, 0});
    Press(OnScreen({-1, 2, 0}));
    EXPECT_TRUE(piece->ClickableGameElement()->IsDown());
    Release();
}

TEST_F(ClickablesTest, ASlowDragLagsBehindAndAnOffsetMovesTheRay) {
    // Half the remaining way each second of unscaled time; the offset is added on the screen.
    const auto piece = Add<CommonClickableGameElementDragImplementation>(
        "Piece", {0, 0, 0},
        R"("CommonClickableGameElementDragImplementation": {"movingAcceleration": 0.5, "movingRayOffset": 9.7, "movingOffset": [96, 0, 0]})");
    Press(OnScreen({0, 0, 0}));
    Step();
    // On this screen 96 pixels make one world unit, so the offset puts the target at x = 1
    // although the pointer rests at 0.
    ExpectNear(piece->TargetPosition(), {1, 0, 0});
    ExpectNear(piece->LastRaycastPosition(), {OnScreen({1, 0, 0}), 0});
    // One step covers a sliver of the unit, a whole second about half of it; the bounds of 0.05
    // and 0.7 leave room around that.
    const float x = piece->Position().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 0.05f);
    Run(1);
    EXPECT_GT(piece->Position().x, x);
    EXPECT_LT(piece->Position().x, 0.7f);
    Release();
}

TEST_F(ClickablesTest, AMoveArrivesWithinItsAccuracyAndKeepsTheElementFromClicksOnTheWay) {
    const auto piece = Add<CommonClickableGameElementDragImplementation>("Piece", {0, 0, 0}, dragJson);
    ClickableGameElementMoveInfo move;
    move.Position = {2, 1, 0};
    move.Acceleration = 1;
    move.Accuracy = 0.05f;
    piece->MoveTo(move);
    EXPECT_FALSE(piece->ClickableGameElement()->ShouldTrackClick);
    Step();
    Tap(OnScreen(piece->Position()));
    EXPECT_EQ(TakeTrace(), "");

    // The component disables itself on arrival, which is the sign that the move is over.
    ASSERT_TRUE(RunUntil([&] { return !piece->IsEnabled(); }, 10));
    // Accuracy holds for each axis by itself, hence the largest component and not the length. A
    // gap above zero shows that the piece stops where it is and does not snap to the goal.
    const Vector3 gap = glm::abs(piece->Position() - move.Position);
    EXPECT_LT(std::max({gap.x, gap.y, gap.z}), 0.05f);
    EXPECT_GT(gap.x, 0.0f);
    EXPECT_TRUE(piece->ClickableGameElement()->ShouldTrackClick);
    const Vector3 arrived = piece->Position();
    Step(10);
    ExpectNear(piece->Position(), arrived);

    piece->RememberStartPoint({-1, 0, 0});
    // Takes effect at once, with no step in between.
    piece->SetDefaultPosition();
    ExpectNear(piece->Position(), {-1, 0, 0});
}

} // namespace
} // namespace framework
