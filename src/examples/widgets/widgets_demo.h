// The parts of the widget examples' screens that drive the demo level: they make it, step it through its states, send
// its objects away and back, and let a joystick steer one of them.
#pragma once

#include "engine/ui/controls.h"
#include "examples/examples.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/joystick/common_input_ui_controller.h"
#include "framework/ui/switchables/state_switchable_controllers.h"
#include "framework/ui/widgets/text_universal.h"

namespace examples {

/// Makes the demo level before its screen's widgets are shown, and destroys it when the screen hides. The player's
/// records of the game's levels are left as they were: the levels manager makes the demo level but neither sets it up,
/// starts nor finishes it, which would count it and let the game's level extensions act on it.
class DemoLevelDriver : public Component, public IScreenComponent {
public:
    float Order() const override { return -10; }
    void Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) override;
    void Hide() override;

    /// Replaces the current level with a new demo level.
    void CreateDemoLevel();
    const Ref<CommonLevel>& Level() const { return _level; }

private:
    CommonLevelInfo _levelInfo;
    /// Starts the level as soon as it is made.
    bool _startsLevel = true;

    Ref<CommonLevel> _level;

    BOOST_DESCRIBE_CLASS(DemoLevelDriver, (Component), (), (), (_levelInfo, _startsLevel))
};

/// Buttons that take the demo level through its states; the panel that follows the level is shown anew for a new one.
class LevelStatesDemo : public Component, public IScreenComponent {
public:
    void Show() override;
    void Hide() override;

private:
    void StartLevel();
    void FinishLevel();
    void DisposeLevel();
    void NewLevel();
    void OpenPanels();

    Required<DemoLevelDriver> _driver;
    Required<LevelStateSwitchableController> _panel;
    Required<Button> _startButton, _finishButton, _disposeButton, _newLevelButton, _panelsButton;

    BOOST_DESCRIBE_CLASS(LevelStatesDemo, (Component), (), (),
                         (_driver, _panel, _startButton, _finishButton, _disposeButton, _newLevelButton, _panelsButton))
};

/// Sends the demo level's objects of one type off the screen along their own ways, and brings them back.
class SendAwayDemo : public Component, public IScreenComponent {
public:
    void Show() override;
    void Hide() override;

private:
    void Toggle();
    void Update() override;

    Required<DemoLevelDriver> _driver;
    Required<Button> _button;
    Required<TextUniversal> _buttonText;
    std::string _type = "Default";
    /// In world units, one for each target in turn.
    std::vector<Vector3> _ways;
    float _duration = 0.6f;
    std::string _sendTerm, _bringTerm;

    std::vector<Ref<SceneObject>> _objects;
    std::vector<Vector3> _homes;
    bool _isAway = false;
    float _progress = 0;

    BOOST_DESCRIBE_CLASS(SendAwayDemo, (Component), (), (),
                         (_driver, _button, _buttonText, _type, _ways, _duration, _sendTerm, _bringTerm))
};

/// One kind of joystick that the demo offers: its tab, its controller, what is shown of it and its stick.
struct DemoJoystickKind {
    Required<Button> Tab;
    Required<SceneObject> Selected;
    Required<CommonInputUiControllerBase> Controller;
    Required<SceneObject> Root;
    Required<SceneObject> Stick;
    /// The ring's radius, in the stick's units.
    float Radius = 100;

    BOOST_DESCRIBE_CLASS(DemoJoystickKind, (), (Tab, Selected, Controller, Root, Stick, Radius), (), ())
};

/// Lets one kind of joystick at a time steer the demo level's target of a type, within a box.
class JoystickDemo : public Component, public IScreenComponent {
public:
    float Order() const override { return 10; }
    void Show() override;
    void Hide() override;

private:
    void Select(size_t index);
    void Update() override;

    Required<DemoLevelDriver> _driver;
    std::vector<DemoJoystickKind> _kinds;
    std::string _type = "Player";
    /// World units a second at the ring's edge.
    float _speed = 4;
    Bounds _area;

    std::optional<size_t> _selected;
    std::vector<Subscription> _tabs;

    BOOST_DESCRIBE_CLASS(JoystickDemo, (Component), (), (), (_driver, _kinds, _type, _speed, _area))
};

} // namespace examples
