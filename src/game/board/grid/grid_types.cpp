/*
 * Adds the grid and spawner controllers to the type registry that the caller passes in, both in
 * one call.
 */
#include "game/board/grid/grid_types.h"

#include "engine/assets/type_registry.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/characters/character.h"

namespace game {

void RegisterGridTypes(TypeRegistry& types) {
    types.Add<GridController, SpawnerController>();
}

} // namespace game
