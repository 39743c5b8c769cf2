#include "game/enemies/enemy_types.h"

#include "engine/assets/type_registry.h"
#include "game/board/tiles/damage_addon.h"
#include "game/characters/character.h"
#include "game/enemies/basic_enemy.h"
#include "game/enemies/key_and_chest.h"
#include "game/enemies/passive_states.h"

namespace game {

void RegisterEnemyTypes(TypeRegistry& types) {
    types.Add<HighlightAttackTilesEnemy, AngryEnemyState, BasicEnemy>();
    types.Add<DummyEnemy, IdleEnemyState, LootEnemyState, ColorChangerEnemy>();
    types.Add<ChestEnemy, KeyEnemy>();
}

} // namespace game
