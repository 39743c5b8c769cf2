/*
 * Passes the current state, and each change of it, to the collected elements while a screen is
 * shown. Create gathers the elements, and Show subscribes and then applies the present state,
 * since a subscription reports only later changes.
 */
#include "framework/ui/switchables/state_switchable_controllers.h"

namespace framework {

template <class Element, class State>
void StateSwitchableControllerBase<Element, State>::ApplyState(State newState) {
    for (const Ref<Element>& element : _switchableUiElements)
        if (element)
            element->ApplyNewState(newState);
    // The first state alone triggers the warm-up, and only after it has been applied, because the
    // loop below picks the elements that this state left inactive.
    if (std::exchange(_isStatesInitialized, true))
        return;
    for (const Ref<Element>& element : _switchableUiElements)
        if (element && !element->IsActive())
            element->CreateInitialize();
}

// ApplyState is defined in this source file, so another pair of element and state needs its own
// instantiation here to link.
template class StateSwitchableControllerBase<GameStateSwitchableUiElement, GameState>;
template class StateSwitchableControllerBase<LevelStateSwitchableUiElement, CommonLevelState>;

void GameStateSwitchableController::Show() {
    const Ref<GameStateManager> states = GameStateManager::Instance();
    // A screen may be shown again without having been hidden.
    _stateChanges.Cancel();
    _stateChanges = states->OnGameStateChanged.Add(this, &GameStateSwitchableController::ApplyState);
    ApplyState(states->GetGameState());
}

void LevelStateSwitchableController::Create() {
    _levelsManager = CommonLevelsManager::Instance();
    CollectElements();
}

void LevelStateSwitchableController::Show() {
    StopFollowing();
    _level = _levelsManager ? _levelsManager->CurrentLevel() : nullptr;
    // With no level, the elements keep what they last showed.
    if (!_level)
        return;
    _stateChanges = _level->OnLevelStateChanged.Add(this, &LevelStateSwitchableController::ApplyState);
    _disposal = _level->OnLevelDisposed.Add(this, &LevelStateSwitchableController::LevelDisposed);
    ApplyState(_level->CurrentState());
}

void LevelStateSwitchableController::Hide() {
    StopFollowing();
}

void LevelStateSwitchableController::LevelDisposed() {
    StopFollowing();
}

void LevelStateSwitchableController::StopFollowing() {
    _stateChanges.Cancel();
    _disposal.Cancel();
    _level = nullptr;
}

} // namespace framework
