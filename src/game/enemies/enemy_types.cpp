/*
 * Adds the enemy states, together with the bullet types that cannons use, to a type registry that
 * the caller owns. Nothing is kept here, and the grouping into calls only sorts related types. A
 * new enemy class needs an entry in one of these lists to be registered by this function.
 */
#include "game/enemies/enemy_types.h"

#include "engine/assets/type_registry.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "game/board/tiles/damage_addon.h"
#include "game/characters/character.h"
#include "game/enemies/angry_generator_enemy.h"
#include "game/enemies/barrel_enemy.h"
#include "game/enemies/basic_enemy.h"
#include "game/enemies/bomb_enemy.h"
#include "game/enemies/box_with_bomb_enemy.h"
#include "game/enemies/cannons.h"
#include "game/enemies/dashers.h"
#include "game/enemies/fire_enemy.h"
#include "game/enemies/follower_attacker_enemy.h"
#include "game/enemies/follower_enemy.h"
#include "game/enemies/jumper_boss.h"
#include "game/enemies/jumper_enemy.h"
#include "game/enemies/key_and_chest.h"
#include "game/enemies/line_bomb.h"
#include "game/enemies/passive_states.h"
#include "game/enemies/radius_attack_enemy.h"
#include "game/enemies/tank_boss.h"
#include "game/enemies/trash_can_enemy.h"

namespace game {

void RegisterEnemyTypes(TypeRegistry& types) {
    types.Add<HighlightAttackTilesEnemy, AngryEnemyState, BasicEnemy>();
    types.Add<DummyEnemy, IdleEnemyState, LootEnemyState, ColorChangerEnemy>();
    types.Add<ChestEnemy, KeyEnemy>();
    types.Add<FollowerAttackerEnemy, FollowerEnemy, JumperEnemy, LineDasherEnemy, AttackSegwayBossEnemyState>();
    types.Add<TrashCanEnemy, BarrelEnemy, BombEnemy, LineBomb, RadiusAttackEnemy>();
    types.Add<BoxWithBombEnemy, AngryGeneratorEnemy, FireEnemy>();
    types.Add<MovementTankBossEnemyState, AttackTankBossEnemyState>();
    // LeapingEnemyState, the base of this type and of JumperEnemy, has no entry of its own.
    types.Add<JumpAttackJumperBossEnemyState>();
    // The two bullets are components, not states; they are listed beside the cannon, whose prefab
    // field refers to a BulletBase.
    types.Add<BulletBase, DroneBullet, CannonEnemyState, CannonMovementEnemyState>();
}

} // namespace game
