#include "game/debug/local_marketing_builder.h"

#include "game/flow/game_game_state_entity.h"
#include "game/local_game_state_manager.h"

namespace game {

void LocalMarketingBuilder::CreateDebugLevel(CommonCreateLevelInfo request) {
    GameGameStateEntity::Instance()->SetCreateLevelInfo(request.LevelInfo);
    GameGameStateEntity::Instance()->SetCreateLocationInfo(request.LocationInfo);
    // The chosen level plays as itself: with its own number, which its lesson and its cards go by, and without moving
    // the player on when it is won.
    GameGameStateEntity::Instance()->SetIsLevelReplay(request.LocationInfo && request.LevelInfo);
    GameStateManager::SpecificInstance<LocalGameStateManager>()->ShowTransition(GameState::Game);
}

} // namespace game
