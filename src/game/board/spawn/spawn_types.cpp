/*
 * Registers the wave entry and its drop-from-above placement with the type registry.
 */
#include "game/board/spawn/spawn_types.h"

#include "engine/assets/type_registry.h"
#include "game/board/spawn/spawner_entity_info.h"
#include "game/characters/character.h"

namespace game {

void RegisterSpawnTypes(TypeRegistry& types) {
    types.Add<SpawnerEntityInfo, OnceSpawnerEntityImpl>();
}

} // namespace game
