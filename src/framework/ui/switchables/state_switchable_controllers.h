// Screen components that collect the state-bound elements below them and apply each new state to them.
#pragma once

#include "framework/levels/common_levels_manager.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/switchables/state_switchable_ui_elements.h"

namespace framework {

/// What both controllers share: the elements found at Create, and the first state's warm-up.
template <class Element, class State>
class StateSwitchableControllerBase : public Component, public IScreenComponent {
public:
    const std::vector<Ref<Element>>& SwitchableUiElements() const { return _switchableUiElements; }

protected:
    /// Those on this object and its active descendants.
    void CollectElements() { _switchableUiElements = GetComponentsInChildren<Element>(); }
    void ApplyState(State newState);

private:
    std::vector<Ref<Element>> _switchableUiElements;
    bool _isStatesInitialized = false;

    BOOST_DESCRIBE_CLASS(StateSwitchableControllerBase, (Component), (), (), ())
};

/// Follows the application's state while its screen is shown.
class GameStateSwitchableController : public StateSwitchableControllerBase<GameStateSwitchableUiElement, GameState> {
public:
    void Create() override { CollectElements(); }
    void Show() override;
    void Hide() override { _stateChanges.Cancel(); }

private:
    Subscription _stateChanges;

    using Base = StateSwitchableControllerBase<GameStateSwitchableUiElement, GameState>;
    BOOST_DESCRIBE_CLASS(GameStateSwitchableController, (Base), (), (), ())
};

/// Follows the level that is current when its screen is shown, until that level is disposed; a later level is taken
/// up at the next show.
class LevelStateSwitchableController
    : public StateSwitchableControllerBase<LevelStateSwitchableUiElement, CommonLevelState> {
public:
    void Create() override;
    void Show() override;
    void Hide() override;

    const Ref<CommonLevel>& FollowedLevel() const { return _level; }

private:
    void LevelDisposed();
    void StopFollowing();

    Ref<CommonLevelsManager> _levelsManager;
    Ref<CommonLevel> _level;
    Subscription _stateChanges, _disposal;

    using Base = StateSwitchableControllerBase<LevelStateSwitchableUiElement, CommonLevelState>;
    BOOST_DESCRIBE_CLASS(LevelStateSwitchableController, (Base), (), (), ())
};

} // namespace framework
