/*
 * Runs an attack that turns calm basic enemies angry one after another: for each, a maker is
 * spawned at this enemy's place, jumps to the target and is killed there. Each step is awaited, so
 * the next throw starts after the last maker is gone.
 */
#include "game/enemies/angry_generator_enemy.h"

#include "engine/core/log.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/enemies/attack_helpers.h"

namespace game {

Task AngryGeneratorEnemy::Attack() {
    return PerformAttack([this] { return SpreadAnger(); });
}

Ref<Character> AngryGeneratorEnemy::SpawnAngryGenerator() const {
    return _level->GetSpawnerController()->SpawnCharacterAtTile(_angryMakerPrefab, Main()->WorldPosition());
}

Task AngryGeneratorEnemy::SpreadAnger() {
    const CalmBasics chosen = RandomCalmBasics(*_level, _angryCountMin, _angryCountMax);
    LogWarning("{}", chosen.DrawnCount);
    // May hold fewer enemies than were drawn, or none; then the attack is just its delays and
    // FinishAttack.
    for (const auto& enemy : chosen.Enemies) {
        Main()->GetAnimatorController().Attack(Vector3(0), 0);
        const Ref<Character> maker = SpawnAngryGenerator();
        co_await maker->Movement().Implementation()->JumpToTarget(enemy->GetCharacter()->WorldPosition());
        // Anger sets in on landing, before the maker's death is awaited.
        enemy->SetAngry(true);
        co_await maker->Kill(DamageInfo::Default());
    }
}

} // namespace game
