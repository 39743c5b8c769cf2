#include "game/flow/local_game_initialize_entity.h"

#include "framework/levels/common_locations_settings.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/settings/config_registry.h"
#include "game/flow/music_controller.h"

namespace game {

Task LocalGameInitializeEntity::Load() {
    if (GetConfig<CommonLocationsSettings>()->IsTutorialSequence())
        MusicController::Instance()->PlayTutorialGameMusic(true);
    GameStateManager::Instance()->SetGameState(GameState::Game);
    return {};
}

} // namespace game
