/*
 * Adapts the shared enemy and character behaviour to occupants with a special part in a level. The
 * chest and the key fetch their first attack state in Initialize and pass later calls on to it, so
 * Initialize has to come before those calls. The key and the pickup alter the damage info before
 * the ordinary enemy kill runs.
 */
#include "game/characters/kinds/special_implementations.h"

#include "engine/render/line_renderer.h"
#include "game/board/exit/level_final_controller.h"
#include "game/board/level/level.h"
#include "game/characters/character.h"
#include "game/enemies/key_and_chest.h"

namespace game {

void ChestImplementation::Initialize() {
    EnemyImplementation::Initialize();
    // The list must not be empty here, and the base Initialize has to run first.
    _chestAttackState = GetAttackController().Implementations().front().As<ChestEnemy>();
}

void ChestImplementation::FinishInitialize() {
    _chestAttackState->FinishInitialize();
}

Task ChestImplementation::OpenChest(bool isDestroyKey) const {
    return _chestAttackState->OpenChest(isDestroyKey);
}

void ChestImplementation::LockChest() const {
    _chestAttackState->LockChest();
}

void KeyImplementation::Initialize() {
    EnemyImplementation::Initialize();
    _keyAttackState = GetAttackController().Implementations().front().As<KeyEnemy>();
}

Task KeyImplementation::Kill(DamageInfo info) {
    // The |= keeps a flag that the caller has already set.
    info.IgnoreImpact |= info.IsOwnedBy(CharacterType::Player);
    return EnemyImplementation::Kill(std::move(info));
}

void KeyImplementation::SetChest(Ref<ChestImplementation> chest) const {
    _keyAttackState->SetChest(std::move(chest));
}

Task PickupImplementation::Kill(DamageInfo info) {
    if (info.IsOwnedBy(CharacterType::Player)) {
        info.IgnoreImpact = true;
        _activateImpact.Impact();
    }
    return EnemyImplementation::Kill(std::move(info));
}

void FinalImplementation::Initialize() {
    auto& exit = *Level::Current()->FinalLevelController();
    // The callback holds a bare this, so Dispose cancels the subscription.
    _readyForFinish = exit.OnReadyForFinish.Add(
        this, [this] { GetCharacter()->GetHealthController().HealthVitality()->IsImmortal = false; });
}

void BulletSniperImplementation::Initialize() {
    // Drops points left from an earlier flight, which would otherwise be drawn with the new one.
    _trail->Clear();
}

} // namespace game
