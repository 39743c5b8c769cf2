#include "framework/runtime/game_state_manager.h"

namespace framework {

void GameStateManager::SetGameState(GameState state) {
    if (state == _gameState)
        return;
    _prevState = std::exchange(_gameState, state);
    ApplyNewState(state);
    OnGameStateChanged.Raise(_gameState);
    OnConditionRefresh.Raise();
}

void GameStateManager::RegisterState(GameState state, GameState prevState, Action callback) {
    _registeredStates.try_emplace({state, prevState}, std::move(callback));
}

void GameStateManager::RegisterState(GameState state, const std::vector<GameState>& prevStates,
                                     const Action& callback) {
    for (GameState prevState : prevStates)
        RegisterState(state, prevState, callback);
}

void GameStateManager::ApplyNewState(GameState newState) {
    if (auto registered = _registeredStates.find({newState, _prevState}); registered != _registeredStates.end())
        registered->second();
}

} // namespace framework
