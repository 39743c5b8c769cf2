#include "framework/ui/joystick/common_input_ui_controller.h"
#include "support/framework_test.h"

namespace framework {
namespace {

/// A screen-space canvas with no camera, so that world points are screen pixels; one design pixel is half of one.
/// The joystick lies second in a row that only the layout places, and its ring is 200 design pixels wide.
class JoystickTest : public FrameworkTest {
protected:
    void Make(std::string_view controller) {
        ui = Spawn(fmt::format(R"({{"Canvas": {{}}, "EventSystem": {{}}, "children": {{
            "Pad": {{"Image": {{"raycastTarget": true, "color": ["#000000", 0]}},
                     "ButtonPointerListener": {{"downKey": "down", "upKey": "up"}}}},
            "Row": {{"RectTransform": {{"anchor": "BottomLeft", "size": [800, 300]}},
                "HorizontalLayoutGroup": {{"childAlignment": "Left"}}, "children": {{
                "Spacer": {{"RectTransform": [200, 200], "LayoutElement": {{"preferred": [200, 200]}}}},
                "Joystick": {{"RectTransform": [200, 200], "LayoutElement": {{"preferred": [200, 200]}},
                    "CommonInputUiElementDrag": {{"switcher": "@Row/Joystick", "stick": "@Row/Joystick/Stick",
                                                  "backgroundImage": "@Row/Joystick/Ring"}},
                    "SwitchableUiGoElement": {{"gameObjectsSwitcher": {{"enabledGameObjects": ["@Row/Joystick/Ring"]}}}},
                    "children": {{"Ring": {{"RectTransform": [200, 200], "Image": {{}}}},
                                  "Stick": {{"RectTransform": [80, 80], "Image": {{}}}}}}}}}}}},
            "Controller": {{"CommonInputReader": {{"downEventKey": "down", "upEventKey": "up"}}, {}}}}}}})",
                               controller));
        joystick = ui->Find("Row/Joystick");
        this->controller = ui->Find("Controller")->GetComponent<CommonInputUiControllerBase>();
        // Before any frame has laid the row out.
        this->controller->Create();
        this->controller->Show();
    }

    Vector2 Stick() const { return joystick->Find("Stick")->LocalPosition(); }
    bool IsShown() const { return joystick->Find("Ring")->IsActiveSelf(); }
    Vector2 JoystickAt() const { return joystick->Position(); }

    Ref<SceneObject> ui, joystick;
    Ref<CommonInputUiControllerBase> controller;
};

TEST_F(JoystickTest, AFixedJoystickMeasuresAsItsKindSays) {
    struct Case {
        std::string type;
        /// What the stick shows near the centre, and the way that it points when the drag goes far.
        Vector2 near, farWay;
    };
    // The joystick's centre lies at (150, 75) in screen pixels; the press is 30 pixels right of it.
    const std::vector<Case> cases = {
        {"OffsetFromThis", {30, 40}, {330, 400}},
        {"InputOffset", {0, 40}, {300, 400}},
        {"None", {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Make(fmt::format(R"("CommonInputUiControllerFixed": {{"inputUiElement": "@Row/Joystick",
            "inputReader": "@Controller", "directionType": "{}"}})",
                         c.type));
        ExpectNear({controller->ControllerPosition(), 0}, {150, 75, 0});
        EXPECT_TRUE(IsShown());
        Press({180, 75});
        MoveTo({180, 115});
        ExpectNear({Stick(), 0}, {c.near, 0});
        // Far past the ring's radius of 100, the stick stays on its edge.
        MoveTo({180 + 300, 475});
        const Vector2 far = c.farWay == Vector2() ? Vector2() : 100.0f * glm::normalize(c.farWay);
        ExpectNear({Stick(), 0}, {far, 0});
        Release();
        ExpectNear({Stick(), 0}, {});
        EXPECT_TRUE(IsShown());
        ui->DestroyNow();
    }
}

TEST_F(JoystickTest, AFixedJoystickKeepsTheOriginThatItTookAtCreate) {
    Make(R"("CommonInputUiControllerFixed": {"inputUiElement": "@Row/Joystick", "inputReader": "@Controller"})");
    RectTransform::Of(*ui->Find("Row"))->SetAnchoredPosition({400, 400});
    Step();
    Press({150, 115});
    EXPECT_EQ(controller->ControllerPosition(), Vector2(150, 75));
    ExpectNear({Stick(), 0}, {0, 40, 0});
    // Hiding the screen in the middle of a drag centres the stick.
    controller->Hide();
    ExpectNear({Stick(), 0}, {});
    MoveTo({200, 200});
    ExpectNear({Stick(), 0}, {});
    Release();
}

TEST_F(JoystickTest, AFloatingJoystickJumpsToTheFingerAndMayHide) {
    struct Case {
        std::string kind;
        bool shouldHide;
        bool isAtHomeAfter;
    };
    const std::vector<Case> cases = {
        {"CommonInputUiControllerFloating", true, false},
        {"CommonInputUiControllerFloating", false, false},
        {"CommonInputUiControllerFloatingFixed", false, true},
        {"CommonInputUiControllerFloatingFixed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + (c.shouldHide ? " hiding" : ""));
        Make(fmt::format(R"("{}": {{"inputUiElement": "@Row/Joystick", "inputReader": "@Controller",
            "shouldHide": {}}})",
                         c.kind, c.shouldHide));
        Step();
        const Vector2 home = JoystickAt();
        EXPECT_EQ(IsShown(), !c.shouldHide);
        Press({300, 500});
        EXPECT_TRUE(IsShown());
        ExpectNear({JoystickAt(), 0}, {300, 500, 0});
        MoveTo({300, 530});
        ExpectNear({Stick(), 0}, {0, 30, 0});
        MoveTo({300, 900});
        ExpectNear({Stick(), 0}, {0, 100, 0});
        Release();
        EXPECT_EQ(IsShown(), !c.shouldHide);
        ExpectNear({Stick(), 0}, {});
        ExpectNear({JoystickAt(), 0}, {c.isAtHomeAfter ? home : Vector2(300, 500), 0});
        ui->DestroyNow();
    }
}

} // namespace
} // namespace framework
