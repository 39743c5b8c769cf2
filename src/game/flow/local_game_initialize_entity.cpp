/*
 * Chooses the first state of the game: Guns if the player holds building currency, otherwise Menu.
 */
#include "game/flow/local_game_initialize_entity.h"

#include "framework/economy/currencies/currency_handlers.h"
#include "framework/levels/common_locations_settings.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/settings/config_registry.h"
#include "game/music/music_controller.h"

namespace game {

Task LocalGameInitializeEntity::Load() {
    GameState state = BuildingCurrencyHandler::Instance()->Balance() > 0 ? GameState::Guns : GameState::Menu;
    // An unfinished tutorial overrides that choice and leads straight into play, with its music
    // requested before the state changes.
    if (GetConfig<CommonLocationsSettings>()->IsTutorialSequence()) {
        MusicController::Instance()->PlayTutorialGameMusic(true);
        state = GameState::Game;
    }
    GameStateManager::Instance()->SetGameState(state);
    // Everything above has run by now, so there is nothing to wait for.
    return {};
}

} // namespace game
