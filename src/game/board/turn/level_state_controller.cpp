/*
 * Drives the turn as a ring of states. Starting one subscribes to its finish event; that event
 * unsubscribes, moves the index on and starts the next state willing to run.
 */
#include "game/board/turn/level_state_controller.h"

#include "framework/utils/list_utills.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"

namespace game {

Level& LevelState::GetLevel() const {
    return *Main()->Main();
}

Task LevelState::FinishAfter(Task work) {
    co_await work;
    FinishState();
}

void LevelStateController::InitializeImpl() {
    _isStopped = false;
    for (const auto& state : _levelStates)
        state->Initialize(this);
    _currentStateIndex = 0;
    StartState();
}

void LevelStateController::DisposeImpl() {
    for (const auto& state : _levelStates)
        state->Dispose();
}

void LevelStateController::StartState() {
    if (_isStopped)
        return;
    OnStateChanged.Raise(_currentStateIndex);
    // Subscribing comes first because some states finish inside their own StartState; an event
    // raised before the subscription would be missed and the turn would stall.
    CurrentState().OnStateFinished.Add(this, &LevelStateController::StartNextState);
    CurrentState().StartState();
}

void LevelStateController::StartNextState() {
    CurrentState().OnStateFinished.Remove(this, &LevelStateController::StartNextState);
    while (Main()->PlayerController()->IsAlive()) {
        _currentStateIndex = ListUtills::ClampIndexCircle(_levelStates, _currentStateIndex + 1);
        // With three states, index 2 wraps to 0, and the turn is announced as ended before state 0
        // is asked to start.
        if (_currentStateIndex == 0)
            OnLastStateFinished.Raise();
        if (CurrentState().CanBeStarted()) {
            StartState();
            return;
        }
    }
}

} // namespace game
