#pragma once

#include "framework/runtime/game_state_manager.h"
#include "game/game.h"

namespace framework {
class PopupBase;
}

namespace game {

/// Changes the game's state behind a cover. Reached as `GameStateManager::SpecificInstance<LocalGameStateManager>()`.
class LocalGameStateManager : public GameStateManager {
public:
    /// Raised as a cover starts to grow over the screen, with the state that it leads to.
    Event<GameState> OnCoverStarted;

    /// `showCallback` runs once the new state is set up. A request replaces one that is still pending.
    void ShowTransition(GameState nextState, Action showCallback = {});
    /// The same with the cover that goes between tutorial levels.
    void ShowTutorialTransition(GameState nextState, Action showCallback = {});

private:
    void ShowCover(Ref<PopupBase> cover, GameState nextState, Action showCallback);
    Task ProcessShowTransition(Ref<PopupBase> cover);

    /// The time that a level is given to appear before the callback.
    float _gameDelay = 0.3f;

    GameState _transitionNext = GameState::None;
    Action _transitionCallback;

    BOOST_DESCRIBE_CLASS(LocalGameStateManager, (GameStateManager), (), (), (_gameDelay))
};

} // namespace game
