/*
 * Changes the game state by way of a cover popup. Both public methods pass their own cover to
 * ShowCover, which stores the request and shows the popup. The popup's ShowCallback then runs
 * ProcessShowTransition, which hides the cover, sets the state and at last runs the stored
 * callback.
 */
#include "game/local_game_state_manager.h"

#include "framework/ui/screens/screens_manager.h"
#include "game/covers.h"

namespace game {

void LocalGameStateManager::ShowTransition(GameState nextState, Action showCallback) {
    ShowCover(ScreensManager::Instance()->GetScreen<TransitionPopup>(), nextState, std::move(showCallback));
}

void LocalGameStateManager::ShowTutorialTransition(GameState nextState, Action showCallback) {
    ShowCover(ScreensManager::Instance()->GetScreen<TutorialTransitionPopup>(), nextState, std::move(showCallback));
}

void LocalGameStateManager::ShowCover(Ref<PopupBase> cover, GameState nextState, Action showCallback) {
    _transitionNext = nextState;
    _transitionCallback = std::move(showCallback);
    auto info = std::make_shared<CommonTransitionPopupShowInfo>();
    info->ShowCallback = {this, [this, cover] { ProcessShowTransition(cover); }};
    ScreensManager::Instance()->ShowPopup(cover, info);
    OnCoverStarted.Raise(nextState);
}

Task LocalGameStateManager::ProcessShowTransition(Ref<PopupBase> cover) {
    ScreensManager::Instance()->HidePopup(cover);
    SetGameState(_transitionNext);
    // Only a move to the Game state waits; the others call back straight after the state is set.
    if (_transitionNext == GameState::Game)
        co_await Delay(_gameDelay);
    // The member is emptied before the call, so a callback that asks for another transition does
    // not lose the one it stores.
    std::exchange(_transitionCallback, {})();
}

} // namespace game
