/*
 * Makes a demo level and runs demos that act on it. DemoLevelDriver owns the level's lifetime, and
 * KeptRecords shields the player's saved records while it is created. The other demos ask the
 * driver for the level and reach its objects through TargetsOf. SendAwayDemo collects its targets
 * once, in Show, while JoystickDemo looks them up on every Update and so takes up targets that
 * appear later.
 */
#include "examples/widgets/widgets_demo.h"

#include "examples/widgets/widgets_example_screens.h"
#include "framework/state/statistics_data.h"
#include "framework/ui/markers/world_object_connector.h"
#include "framework/ui/screens/screens_manager.h"

namespace examples {

namespace {

using Statistics = CommonStatisticsManagerData;

/// Whatever making a level writes down of the player's own levels, put back once the demo level is made.
class KeptRecords {
public:
    // The initializer list copies the saved values before the body overwrites two of them. In the
    // other order the demo's values would be the ones put back.
    KeptRecords()
        : _lastLevel(*Statistics::LastLevelAnalyticsInfo),
          _isFirstLocationStarted(*Statistics::IsFirstLocationStarted),
          _unfinished(*CommonLevelsManagerSaveData::CurrentLevelProgressInfo) {
        // A level of the game's that was left unfinished is reported by the game, not by the demo, and the demo
        // starts none of the player's locations.
        *CommonLevelsManagerSaveData::CurrentLevelProgressInfo = LastCommonLevelSavedProgressInfo::Empty();
        *Statistics::IsFirstLocationStarted = true;
    }
    // A copy would write the records back a second time when it is destroyed.
    KeptRecords(const KeptRecords&) = delete;
    KeptRecords& operator=(const KeptRecords&) = delete;
    // Restoring in the destructor also covers leaving the block by an exception.
    ~KeptRecords() {
        *Statistics::LastLevelAnalyticsInfo = _lastLevel;
        *Statistics::IsFirstLocationStarted = _isFirstLocationStarted;
        *CommonLevelsManagerSaveData::CurrentLevelProgressInfo = _unfinished;
    }

private:
    CurrentLevelAnalyticsInfo _lastLevel;
    bool _isFirstLocationStarted;
    LastCommonLevelSavedProgressInfo _unfinished;
};

// A null level or a missing connector gives an empty list, so callers can loop over the result
// without a check.
std::vector<Ref<WorldObjectConnectorTransformTarget>> TargetsOf(const Ref<CommonLevel>& level, std::string_view type) {
    const auto connector = level ? level->GetWorldObjectConnector<TransformWorldObjectConnector>(type) : nullptr;
    return connector ? connector->CurrentTargets() : std::vector<Ref<WorldObjectConnectorTransformTarget>>{};
}

} // namespace

void DemoLevelDriver::Initialize(const std::shared_ptr<ScreenBaseShowInfo>& /*info*/) {
    CreateDemoLevel();
}

void DemoLevelDriver::CreateDemoLevel() {
    const Ref<CommonLevelsManager> levels = CommonLevelsManager::Instance();
    {
        // The block ends before Initialize and StartLevel below, so only what is written during
        // CreateLevel is undone.
        KeptRecords kept;
        // The manager does not set the level up, so that no level extension of the game's hears of it.
        levels->CreateLevel(
            {.LocationInfo = levels->CurrentLocationsSettings()->CurrentLocation(),
             .LevelInfo = std::make_shared<CommonLevelInfo>(_levelInfo),
             .Config = CommonLevelCreateConfig::DestroyOldLevel | CommonLevelCreateConfig::CreateNewLevel});
    }
    _level = levels->CurrentLevel();
    if (_level)
        _level->Initialize();
    if (_startsLevel && _level)
        _level->StartLevel();
}

void DemoLevelDriver::Hide() {
    const Ref<CommonLevelsManager> levels = CommonLevelsManager::Instance();
    // A level that is no longer the manager's current one is left alone, and the driver only drops
    // its reference. A second call finds no level and destroys nothing.
    if (_level && levels->CurrentLevel() == _level)
        levels->DestroyCurrentLevel();
    _level = nullptr;
}

void LevelStatesDemo::Show() {
    // Dropping earlier handlers first keeps one press from acting twice after a repeated Show.
    Hide();
    _startButton->OnClick.Add(this, &LevelStatesDemo::StartLevel);
    _finishButton->OnClick.Add(this, &LevelStatesDemo::FinishLevel);
    _disposeButton->OnClick.Add(this, &LevelStatesDemo::DisposeLevel);
    _newLevelButton->OnClick.Add(this, &LevelStatesDemo::NewLevel);
    _panelsButton->OnClick.Add(this, &LevelStatesDemo::OpenPanels);
}

void LevelStatesDemo::Hide() {
    for (const Ref<Button>& button : {_startButton, _finishButton, _disposeButton, _newLevelButton, _panelsButton})
        button->OnClick.RemoveAll(this);
}

void LevelStatesDemo::StartLevel() {
    // Only an initialized level can start, so pressing again on a started or finished one does
    // nothing.
    if (const Ref<CommonLevel> level = _driver->Level();
        level && level->CurrentState() == CommonLevelState::Initialized)
        level->StartLevel();
}

void LevelStatesDemo::FinishLevel() {
    // Only the level's own state: a finish through the level would reach the player's records.
    if (const Ref<CommonLevel> level = _driver->Level(); level && level->CurrentState() == CommonLevelState::Started)
        level->SetCurrentState(CommonLevelState::Finished);
}

void LevelStatesDemo::DisposeLevel() {
    // The driver's Hide doubles as the disposal, and CreateDemoLevel can still make a new level
    // afterwards.
    _driver->Hide();
}

void LevelStatesDemo::NewLevel() {
    _driver->CreateDemoLevel();
    // The panel takes up a new level only when it is shown again.
    _panel->Hide();
    _panel->Show();
}

void LevelStatesDemo::OpenPanels() {
    ScreensManager::Instance()->ShowPopup<ExampleMenuPanelPopup>();
}

void SendAwayDemo::Show() {
    _objects.clear();
    _homes.clear();
    for (const auto& target : TargetsOf(_driver->Level(), _type)) {
        // An object and its home share an index, which Update also uses to look up the object's
        // way.
        _objects.emplace_back(&target->GetSceneObject());
        _homes.push_back(target->Position());
    }
    _isAway = false;
    _progress = 0;
    _buttonText->SetText(_sendTerm);
    _button->OnClick.Remove(this, &SendAwayDemo::Toggle);
    _button->OnClick.Add(this, &SendAwayDemo::Toggle);
}

void SendAwayDemo::Hide() {
    _button->OnClick.Remove(this, &SendAwayDemo::Toggle);
    // With the list empty, Update has nothing left to move.
    _objects.clear();
}

void SendAwayDemo::Toggle() {
    // A press in mid-move only reverses the direction, and the motion goes on from the progress
    // reached.
    _isAway = !_isAway;
    _buttonText->SetText(_isAway ? _bringTerm : _sendTerm);
}

void SendAwayDemo::Update() {
    // The step is this frame's share of the whole way: 0.1 seconds of a duration of 2 give 0.05.
    // The lower bound keeps a zero duration from dividing by zero.
    const float step = Time::Delta() / std::max(_duration, 0.01f);
    _progress = std::clamp(_progress + (_isAway ? step : -step), 0.0f, 1.0f);
    // This smoothstep curve starts and ends gently: progress 0.25 gives about 0.16, 0.5 gives 0.5
    // and 1 gives 1.
    const float eased = _progress * _progress * (3 - 2 * _progress);
    // Each position is worked out from the home, not from the last frame, so rounding does not add
    // up. An object without an entry in the ways stays at its home.
    for (size_t i = 0; i < _objects.size(); ++i)
        if (_objects[i])
            _objects[i]->SetPosition(_homes[i] + eased * (i < _ways.size() ? _ways[i] : Vector3()));
}

void JoystickDemo::Show() {
    Hide();
    // Each handler captures its own index by value, and the subscriptions are kept so that Hide
    // can cancel them.
    for (size_t i = 0; i < _kinds.size(); ++i)
        _tabs.push_back(_kinds[i].Tab->OnClick.Add(this, [this, i] { Select(i); }));
    // Without the reset, Select would return early if the first kind was the last one chosen, and
    // its controller would not be shown.
    _selected.reset();
    Select(0);
}

void JoystickDemo::Hide() {
    for (Subscription& tab : _tabs)
        tab.Cancel();
    _tabs.clear();
}

void JoystickDemo::Select(size_t index) {
    if (_selected == index)
        return;
    _selected = index;
    // The other kinds are hidden before the chosen one is shown, so two controllers are not left
    // showing together.
    for (size_t i = 0; i < _kinds.size(); ++i) {
        DemoJoystickKind& kind = _kinds[i];
        kind.Selected->SetActive(i == index);
        if (i != index) {
            kind.Controller->Hide();
            kind.Root->SetActive(false);
        }
    }
    _kinds[index].Root->SetActive(true);
    _kinds[index].Controller->Show();
}

void JoystickDemo::Update() {
    // Nothing is selected until the first Show.
    if (!_selected)
        return;
    const DemoJoystickKind& kind = _kinds[*_selected];
    // Dividing by the radius turns the stick's offset into a share of full speed: 30 off centre
    // with a radius of 60 gives 0.5. The lower bound of 1 guards against a zero radius.
    const Vector2 stick = Vector2(kind.Stick->LocalPosition()) / std::max(kind.Radius, 1.0f);
    for (const auto& target : TargetsOf(_driver->Level(), _type)) {
        SceneObject& object = target->GetSceneObject();
        const Vector3 moved = object.Position() + Vector3(stick * (_speed * Time::Delta()), 0);
        // The clamp works on all three axes, so an object whose z lies outside the area is moved
        // into it as well.
        object.SetPosition(glm::clamp(moved, _area.Min(), _area.Max()));
    }
}

} // namespace examples
