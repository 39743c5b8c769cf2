/*
 * Puts the lives' config, counter element and popup into the given type registry; the manager is
 * not among them.
 */
#include "game/lives/lives_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "game/lives/game_lives_manager.h"
#include "game/lives/game_lives_ui.h"

namespace game {

void RegisterLivesTypes(TypeRegistry& types) {
    types.Add<GameLivesConfig, GameLivesUiElement, GameLivesPopup>();
}

} // namespace game
