/*
 * Carries a layout's settings over to a created character, then hands back its opening attack and
 * its delayed anger as tasks. An entity of the wrong kind is passed over: the settings need a
 * character, and the tasks an enemy.
 */
#include "game/board/level/character_level_editor_data.h"

#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/enemies/attack_controller.h"

namespace game {

namespace {

Ref<EnemyImplementation> EnemyOf(const Ref<LevelEntity>& entity) {
    Ref<Character> character = entity.As<Character>();
    return character ? character->Implementation().As<EnemyImplementation>() : nullptr;
}

// These two are the enemy's tasks, so that they end with its level; the record outlives that.

Task AttackOnce(Ref<EnemyImplementation> enemy) {
    enemy->GetAttackController().SetAttackState();
    co_await enemy->Attack();
    enemy->GetAttackController().NextAttackState(false);
}

// The parameters are taken by value, so the coroutine keeps its own copies and reads nothing from
// the record after the delay.
Task SetAngryLater(Ref<EnemyImplementation> enemy, bool isAngry, float delay) {
    co_await Delay(delay);
    enemy->SetAngry(isAngry, false);
}

} // namespace

void CharacterLevelEditorData::Apply(Ref<LevelEntity> created, bool) const {
    Ref<Character> character = created.As<Character>();
    if (!character)
        return;
    character->SetColorSettings(ColorSettings);
    character->SetMinimalSize(SelectCounter);
    if (!ShouldSpawnDefaultLoot)
        character->Implementation()->SetLoot(LootData);
}

Task CharacterLevelEditorData::ApplyOnStartAttack(Ref<LevelEntity> created) const {
    Ref<EnemyImplementation> enemy = EnemyOf(created);
    return enemy && ShouldAttackAtStart ? AttackOnce(enemy) : Task();
}

Task CharacterLevelEditorData::ApplyOnStartAngry(Ref<LevelEntity> created) const {
    Ref<EnemyImplementation> enemy = EnemyOf(created);
    if (!enemy)
        return {};
    // An enemy that attacks at the start gets its attack state from AttackOnce, so it is set here
    // only for one that is angry without attacking.
    if (IsAngryEnemy && !ShouldAttackAtStart)
        enemy->GetAttackController().SetAttackState();
    // This runs for calm enemies too, and then passes false once the delay is over.
    return SetAngryLater(enemy, IsAngryEnemy, AngryDelay);
}

} // namespace game
