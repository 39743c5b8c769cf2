/*
 * The tests place markers over targets in the world and compare screen points, edge clamping,
 * arrow angles and easing with hand-worked pixel values, then check that a controller makes and
 * removes markers as a connector's targets change. Tests of a single marker build it with
 * MakeMarker and need no level: they move the target, then run a frame or call SetPosition. Tests
 * of the controller go through a level, since the connector and its robot are both found in the
 * current one. There the order matters: a connector is looked up in Show, so the level has to
 * exist before that call.
 */
#include "engine/platform/screen.h"
#include "engine/ui/graphic.h"
#include "framework/levels/levels_fixture.h"
#include "framework/state/game_container.h"
#include "framework/ui/markers/world_object_connector_ui_controller.h"

namespace framework {
namespace {

using Marker = TransformWorldObjectConnectorUiElement;
using Markers = TransformWorldObjectConnectorUiController;
using ClampType = WorldObjectConnectorUiElementCore::ClampType;

/// A level that hands out the connectors below it by their type.
class ConnectorLevel : public CommonLevel {
    // Returns the first connector of that type, or an empty reference when none matches. The empty
    // result is what leaves a controller without a TargetsController.
    Ref<Object> FindWorldObjectConnector(std::string_view type) override {
        for (const auto& connector : GetComponentsInChildren<TransformWorldObjectConnector>())
            if (connector->Type() == type)
                return connector;
        return {};
    }

    BOOST_DESCRIBE_CLASS(ConnectorLevel, (CommonLevel), (), (), ())
};

/// A 1080 x 1920 screen seen by an orthographic camera at z = -10, so that a world unit is 192 pixels and the origin
/// is the screen's centre. There is no UI camera: a marker's world position is its screen point.
class MarkersTest : public LevelsTest {
protected:
    // At this scale the 1920 pixels of height span 10 world units and the 1080 of width span
    // 5.625.
    static constexpr float PixelsPerUnit = 192;

    MarkersTest() {
        AddContent("Test/Lesson.prefab", R"({"CommonLevel": {"class": "ConnectorLevel"}, "children": {
            "Enemies": {"TransformWorldObjectConnector": {"type": "Enemy"}},
            "Robot": {"WorldObjectConnectorTransformTarget": {}}}})");
        // The two distances differ on purpose in the cases below: 12 decides when a marker counts
        // as off the screen, 40 decides where it is then put. A target at x = 13 keeps its place,
        // while one at x = 12 goes to x = 40. The arrow starts inactive, so finding it active
        // shows that the switcher has run.
        AddContent("Test/Marker.prefab",
                   R"({"TransformWorldObjectConnectorUiElement": {"canBeOffscreen": true, "offscreenOffset": 12,
            "borderSize": 40, "arrowPoint": "@Arrow", "offscreenSwicher": {"enabledGameObjects": ["@Arrow"]},
            "distanceToHideTarget": -1000}, "children": {"Arrow": {"active": false}}})");
        // The level prefab names ConnectorLevel as its class, so the type has to be registered
        // before a level is made from it.
        OnEveryStart([] {
            Service<TypeRegistry>().Add<ConnectorLevel>();
            Screen::FitToWindow({1080, 1920});
        });
        camera = SpawnAs<Camera>(R"({"position": [0, 0, -10], "Camera": {}})");
        GameContainer::Instance()->SetMainCamera(camera);
    }

    /// The world point that the camera shows at that screen point, `depth` ahead.
    static Vector3 WorldAt(float x, float y, float depth = 10) {
        // For example (300, 700) gives x = -240 / 192 = -1.25 and, at the default depth, z = 0. A
        // depth of -5 gives z = -15, which is behind the camera at z = -10.
        return {(x - 540) / PixelsPerUnit, (y - 960) / PixelsPerUnit, depth - 10};
    }

    // Splices `fields` into the marker's own component, on top of what the prefab sets. Exactly
    // two braces are added after it, so `fields` may also close the component and go on with
    // "children", as long as it leaves two levels open. Each call replaces `target`, so the member
    // reaches the latest marker's target only.
    Ref<Marker> MakeMarker(std::string fields = "") {
        target = SpawnAs<WorldObjectConnectorTransformTarget>(R"({"WorldObjectConnectorTransformTarget": {}})");
        auto marker = SpawnAs<Marker>(R"({"extends": "Test/Marker", "TransformWorldObjectConnectorUiElement": {)" +
                                      fields + "}}");
        marker->Initialize(target);
        return marker;
    }

    // Turns the arrow's local rotation into degrees by rotating the x axis with it: 0 points
    // right, and angles grow counterclockwise, so up and right is 45 and down is 270.
    static float ArrowAngle(const Ref<Marker>& marker) {
        const Ref<SceneObject> arrow = marker->GetSceneObject().Find("Arrow");
        return Marker::ArrowAngle(arrow->LocalRotation() * Vector3(1, 0, 0));
    }

    Ref<CommonLevel> Level() { return Levels().CurrentLevel(); }
    Ref<TransformWorldObjectConnector> Connector() {
        return Level()->GetWorldObjectConnector<TransformWorldObjectConnector>(WorldObjectConnectorTypes::Enemy);
    }
    Ref<WorldObjectConnectorTransformTarget> Robot() {
        return Level()->GetComponentInChildren<WorldObjectConnectorTransformTarget>();
    }

    // `fields` follows the last field directly, so it has to begin with a comma when it isn't
    // empty. Root already holds the child "Other", which lets a test tell a first sibling from a
    // last one and see that hiding removes markers alone. Create is called here; Show is left to
    // the test.
    Ref<Markers> MakeController(std::string type = "Enemy", std::string fields = "") {
        auto controller = SpawnAs<Markers>(fmt::format(R"({{"RectTransform": [300, 200],
            "TransformWorldObjectConnectorUiController": {{"rootRect": "@", "type": "{}", "elementPrefab": "Test/Marker",
                "targetsRoot": "@Root"{}}}, "children": {{"Root": {{"children": {{"Other": {{}}}}}}}}}})",
                                                       type, fields));
        controller->Create();
        return controller;
    }

    Ref<Camera> camera;
    Ref<WorldObjectConnectorTransformTarget> target;
};

TEST_F(MarkersTest, AMarkerSitsOverItsTargetOrClampsToTheEdge) {
    struct Case {
        std::string name;
        Vector3 world;
        std::string fields;
        bool isOffscreen;
        Vector2 expected;
        // In degrees, and compared only in the cases that end off the screen.
        float angle = 0;
    };
    // Each axis is clamped alone: (1540, 2380) becomes (1040, 1880), 40 short of 1080 and 1920.
    // The arrow points from that clamped spot to the target, here (500, 500) further, hence 45
    // degrees. A target behind the camera goes to the middle height of a side edge, and the sides
    // are swapped: x = 700 lands at 40 and x = -100 at 1040.
    const std::vector<Case> cases = {
        {"inside", WorldAt(300, 700), "", false, {300, 700}},
        {"one pixel inside the margin", WorldAt(13, 500), "", false, {13, 500}},
        {"on the margin", WorldAt(12, 500), "", true, {40, 500}, 180},
        {"far right", WorldAt(2000, 960), "", true, {1040, 960}, 0},
        {"far left", WorldAt(-300, 960), "", true, {40, 960}, 180},
        {"straight down", WorldAt(540, -500), "", true, {540, 40}, 270},
        {"up and right", WorldAt(1540, 2380), "", true, {1040, 1880}, 45},
        {"behind, mirrored right of 0", WorldAt(700, 100, -5), "", true, {40, 960}, 180},
        {"behind, mirrored left of 0", WorldAt(-100, 100, -5), "", true, {1040, 960}, 0},
        {"behind, without screen clamping", WorldAt(700, 100, -5), R"("clampType": "None")", false, {700, 100}},
        {"kept in a box", WorldAt(2000, 950), R"("clampType": "Rect")", true, {600, 950}},
        {"never off the screen", WorldAt(2000, 960), R"("canBeOffscreen": false)", false, {2000, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Marker> marker = MakeMarker(c.fields);
        // A centre and a full size, so the box spans 400 to 600 across and 850 to 950 up. It
        // matters only to the "Rect" case; (300, 700) lies outside it and still stays where it is.
        marker->SetRectBounds({{500, 900, 0}, {200, 100, 0}});
        target->GetSceneObject().SetPosition(c.world);
        // The argument is the share of the remaining way to cover, so 1 arrives in a single call
        // with no frame run.
        marker->SetPosition(1);
        EXPECT_EQ(marker->IsOffscreen(), c.isOffscreen);
        ExpectNear(marker->Position(), {c.expected, 0});
        EXPECT_EQ(marker->GetSceneObject().Find("Arrow")->IsActiveSelf(), c.isOffscreen);
        if (c.isOffscreen)
            EXPECT_NEAR(ArrowAngle(marker), c.angle, 0.01f);
        // Straight down has to come out as 270 and not as -90, so the angle must not go below
        // zero.
        EXPECT_GE(Marker::ArrowAngle({0, -1, 0}), 0);
    }
}

TEST_F(MarkersTest, AMarkerEasesAtItsRateAndComesBackOnScreenWithoutItsArrow) {
    const Ref<Marker> marker = MakeMarker(R"("positionLerpFactor": 5, "timeUpdateType": "Fixed")");
    target->GetSceneObject().SetPosition(WorldAt(300, 700));
    // Places the marker at once, so that the easing below starts from a known point.
    marker->ForceRefresh();
    ExpectNear(marker->Position(), {300, 700, 0});

    // Each frame the update covers 5 x 0.02 of the way that remains.
    target->GetSceneObject().SetPosition(WorldAt(400, 700));
    Step();
    // The first frame covers 10 of 100 pixels, the next one 9 of the 90 that are left.
    ExpectNear(marker->Position(), {310, 700, 0});
    Step();
    ExpectNear(marker->Position(), {319, 700, 0});
    // A long frame does not overshoot.
    marker->SetPosition(1.5f);
    // The share is capped at 1; without the cap the marker would reach 319 + 1.5 x 81 = 440.5.
    ExpectNear(marker->Position(), {400, 700, 0});

    // Going off the screen jumps to the edge; coming back eases from there, and the arrow turns back.
    target->GetSceneObject().SetPosition(WorldAt(2000, 700));
    Step();
    ExpectNear(marker->Position(), {1040, 700, 0});
    EXPECT_TRUE(marker->GetSceneObject().Find("Arrow")->IsActiveSelf());
    target->GetSceneObject().SetPosition(WorldAt(840, 700));
    Step();
    EXPECT_FALSE(marker->IsOffscreen());
    // One tenth of the way from 1040 back to 840 is 20 pixels.
    ExpectNear(marker->Position(), {1020, 700, 0});
    EXPECT_FALSE(marker->GetSceneObject().Find("Arrow")->IsActiveSelf());
    // The real part comes first, so this is the rotation that turns nothing.
    EXPECT_EQ(marker->GetSceneObject().Find("Arrow")->LocalRotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(MarkersTest, TheArrowFadesInThenBreathesAndTurnsBackOnlyOnceItHasFadedOut) {
    const Ref<Marker> marker =
        MakeMarker(R"("offscreenShowHideAnimation": "@Arrow", "offscreenIdleAnimation": "@Arrow/Glow"},
        "children": {"Arrow": {"extends": "UI/Animations/Fade", "children": {"Glow": {"extends": "UI/Animations/Pulse"}}})");
    const Ref<SceneObject> arrow = marker->GetSceneObject().Find("Arrow");
    const auto alpha = [&] { return arrow->GetComponent<CanvasGroup>()->Alpha(); };
    const auto breath = [&] { return arrow->Find("Glow")->LocalScale().x; };
    // The target is both right of and above the clamped corner (1040, 1880), so the arrow is
    // really turned. A target straight to the right would leave it at the identity, and the later
    // check on its rotation would prove nothing.
    target->GetSceneObject().SetPosition(WorldAt(2000, 2500));
    Step();
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_LT(alpha(), 1);
    Run(0.25f);
    EXPECT_FLOAT_EQ(alpha(), 1);
    Run(0.3f);
    EXPECT_GT(breath(), 1.01f);

    target->GetSceneObject().SetPosition(WorldAt(300, 960));
    Step();
    // The arrow stays active and keeps its angle while it fades out, since turning it back earlier
    // would show as a jump.
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_NE(arrow->LocalRotation(), Quaternion(1, 0, 0, 0));
    Run(0.25f);
    EXPECT_FALSE(arrow->IsActiveSelf());
    EXPECT_EQ(arrow->LocalRotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(MarkersTest, AMarkerThatMayNotMoveOffTheScreenStaysPut) {
    const Ref<Marker> marker = MakeMarker(R"("canPositionWhenOffScreen": false)");
    const Vector3 start = marker->Position();
    target->GetSceneObject().SetPosition(WorldAt(300, 700));
    Step(3);
    ExpectNear(marker->Position(), start);
}

TEST_F(MarkersTest, TheControllerKeepsOneMarkerPerTargetWhileShown) {
    Levels().CreateLevel();
    const Ref<Markers> markers = MakeController("Enemy", R"(, "isInstantiateAsFirstSibling": true)");
    // Added before Show, which has to make markers for the targets that are already there.
    Connector()->AddTarget(Robot());
    markers->Show();
    ASSERT_EQ(markers->TargetsUi().size(), 1u);
    EXPECT_EQ(markers->TargetsUi()[0]->Target(), Robot());
    EXPECT_EQ(markers->TargetsUi()[0]->GetSceneObject().SiblingIndex(), 0);
    // The box is twice the root's size, about its anchored position.
    EXPECT_EQ(markers->TargetsUi()[0]->RectBounds().size, Vector3(600, 400, 0));

    // The same target twice has two markers, and both go with it.
    Connector()->AddTarget(Robot());
    EXPECT_EQ(markers->TargetsUi().size(), 2u);
    // A copy, because the controller's own list is emptied by the removal and the old markers are
    // still to be checked.
    const std::vector<Ref<Marker>> made = markers->TargetsUi();
    Connector()->RemoveTarget(Robot());
    EXPECT_TRUE(markers->TargetsUi().empty());
    // The connector drops one of its two entries for the robot, although both markers go.
    EXPECT_EQ(Connector()->CurrentTargets().size(), 1u);
    Step();
    // A reference tests false once its object is destroyed, which has happened by the end of the
    // frame above.
    EXPECT_FALSE(made[0]);
    EXPECT_FALSE(made[1]);

    Connector()->AddTarget(Robot());
    markers->Hide();
    Step();
    EXPECT_TRUE(markers->TargetsUi().empty());
    // Only "Other" is left under the root.
    EXPECT_EQ(markers->GetSceneObject().Find("Root")->ChildCount(), 1);
    // A hidden controller no longer follows the connector, so this makes no marker.
    Connector()->AddTarget(Robot());
    EXPECT_TRUE(markers->TargetsUi().empty());
}

TEST_F(MarkersTest, WithoutAConnectorThereAreNoMarkers) {
    const Ref<Markers> markers = MakeController();
    markers->Show();
    EXPECT_FALSE(markers->TargetsController());
    // The first controller was shown before this level existed and is not shown again, so it still
    // has no markers at the end.
    Levels().CreateLevel();
    Connector()->AddTarget(Robot());
    // The level holds only an "Enemy" connector, so the lookup for this type comes back empty, and
    // Hide has to work without one too.
    const Ref<Markers> players = MakeController(std::string(WorldObjectConnectorTypes::Player));
    players->Show();
    EXPECT_FALSE(players->TargetsController());
    EXPECT_TRUE(players->TargetsUi().empty());
    players->Hide();
    EXPECT_TRUE(markers->TargetsUi().empty());
}

TEST_F(MarkersTest, AMarkerWhoseTargetIsDestroyedStopsAndIsRemoved) {
    Levels().CreateLevel();
    const Ref<Markers> markers = MakeController();
    Connector()->AddTarget(Robot());
    markers->Show();
    const Ref<Marker> marker = markers->TargetsUi().at(0);
    Robot()->GetSceneObject().Destroy();
    Step(2);
    EXPECT_TRUE(markers->TargetsUi().empty());
    EXPECT_FALSE(marker);

    // A level that is gone takes its targets with it.
    Levels().CreateLevel();
    // Robot() now finds the robot of the new level, not the destroyed one.
    Connector()->AddTarget(Robot());
    // Shown again without a Hide in between, the controller has to move on to the new level's
    // connector.
    markers->Show();
    EXPECT_EQ(markers->TargetsUi().size(), 1u);
    Levels().DestroyCurrentLevel();
    Step(2);
    EXPECT_TRUE(markers->TargetsUi().empty());
    markers->Hide();
}

} // namespace
} // namespace framework
