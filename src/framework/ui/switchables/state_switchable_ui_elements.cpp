/*
 * Turns an element on when the new state is among its active ones. The warm-up switches an
 * inactive element on for one frame, away from its place, then restores its recorded activity and
 * position.
 */
#include "framework/ui/switchables/state_switchable_ui_elements.h"

#include "framework/runtime/delay_manager.h"

namespace framework {

template <class State>
void StateSwitchableUiElement<State>::ApplyNewState(State state) {
    _isActive = std::ranges::find(_activeStates, state) != _activeStates.end();
    if (_isInitialized)
        SwitchActivity(_isActive);
}

template <class State>
void StateSwitchableUiElement<State>::CreateInitialize() {
    _isInitialized = false;
    SceneObject& object = GetSceneObject();
    _warmUpPosition = object.Position();
    object.SetPosition(_warmUpPosition + Vector3(WarmUpDistance, 0, 0));
    SwitchActivity(true);
    DelayManager::Instance()->ExecuteInOneFrame({this, &StateSwitchableUiElement::FinishWarmUp});
}

template <class State>
void StateSwitchableUiElement<State>::FinishWarmUp() {
    // Set before the switch; from here on ApplyNewState acts at once instead of only recording.
    _isInitialized = true;
    // A state applied during the warm-up frame was only recorded.
    SwitchActivity(_isActive);
    GetSceneObject().SetPosition(_warmUpPosition);
}

template class StateSwitchableUiElement<GameState>;
template class StateSwitchableUiElement<CommonLevelState>;

} // namespace framework
