// Parts of a screen that are active exactly while the application's state, or the running level's, is one of their
// own list.
#pragma once

#include "framework/levels/common_level.h"
#include "framework/runtime/game_state_manager.h"

namespace framework {

/// Active exactly while the last state applied to it is in its list. One that starts switched off is still made active
/// once, far out of sight, so that its own creation steps run.
template <class State>
class StateSwitchableUiElement : public Component {
public:
    /// Where an element is moved along the world's right axis while it warms up.
    static constexpr float WarmUpDistance = 100000;

    bool IsActive() const { return _isActive; }
    const std::vector<State>& ActiveStates() const { return _activeStates; }

    /// While warming up, only records the state; the end of the warm-up applies it.
    virtual void ApplyNewState(State state);
    virtual void CreateInitialize();
    virtual void SwitchActivity(bool isActive) { SetActive(isActive); }

private:
    void FinishWarmUp();

    std::vector<State> _activeStates;
    bool _isActive = false;
    bool _isInitialized = true;
    Vector3 _warmUpPosition;

    BOOST_DESCRIBE_CLASS(StateSwitchableUiElement, (Component), (), (), (_activeStates))
};

class GameStateSwitchableUiElement : public StateSwitchableUiElement<GameState> {
    BOOST_DESCRIBE_CLASS(GameStateSwitchableUiElement, (StateSwitchableUiElement<GameState>), (), (), ())
};

class LevelStateSwitchableUiElement : public StateSwitchableUiElement<CommonLevelState> {
    BOOST_DESCRIBE_CLASS(LevelStateSwitchableUiElement, (StateSwitchableUiElement<CommonLevelState>), (), (), ())
};

extern template class StateSwitchableUiElement<GameState>;
extern template class StateSwitchableUiElement<CommonLevelState>;

} // namespace framework
