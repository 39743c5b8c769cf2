/*
 * Throws a key out of a locked chest and ties the two together. ForceAttack spawns the key, Throw
 * hops it over the board, and once it has settled on a free cell TryLandOnTile hands it the chest
 * through SetChest. From then on selecting the key opens the chest for the moment, deselecting
 * locks it again, and a hit sends the key into the chest, which opens for good. The lock is a
 * minimal size of 0 plus a cleared selectable flag, so the true size must be recorded before it is
 * zeroed.
 */
#include "game/enemies/key_and_chest.h"

#include "framework/runtime/delay_manager.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level.h"
#include "game/board/loot/level_loot_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/special_implementations.h"

namespace game {
namespace {

constexpr AnimatorId UnlockName = "isUnlocked";
constexpr AnimatorId OpenName = "isAttacked";

Task Jump(Ref<Character> key, Vector3 position) {
    return key->Movement().Implementation()->JumpToTarget(position);
}

} // namespace

void ChestEnemy::InitializeImpl() {
    AttackImplementation::InitializeImpl();
    Main()->Implementation()->SetSelectable(false);
    // A dropped chest gets its armour later in this frame. One from the layout gets it only when it starts to fall, and
    // the grid finishes it then.
    auto record = [this] {
        if (!Main()->SpawnInfo)
            FinishInitialize();
    };
    _sizeRecording = DelayManager::Instance()->ExecuteInEndOnFrame({this, record});
}

void ChestEnemy::DisposeImpl() {
    // A recording still waiting for the end of the frame must not run on a disposed chest.
    _sizeRecording.Stop();
    _trueMinimalSize.reset();
}

void ChestEnemy::FinishInitialize() {
    // A second call would record the 0 written by the first. With a size of 3, the first call
    // stores 3 and sets 0, and later ones leave the 3 alone.
    if (_trueMinimalSize)
        return;
    _trueMinimalSize = static_cast<int>(Main()->MinimalSize());
    Main()->SetMinimalSize(0);
}

void ChestEnemy::LockChest() const {
    Main()->Implementation()->SetSelectable(false);
    Main()->SetMinimalSize(0);
}

Task ChestEnemy::OpenChest(bool isDestroyKey) {
    // Opening can come before the end-of-frame callback. Recording now gives the size to restore
    // and turns that callback into a no-op, which would otherwise zero the size again.
    FinishInitialize();
    Main()->Implementation()->SetSelectable(true);
    // FinishInitialize has recorded it.
    if (_trueMinimalSize)
        Main()->SetMinimalSize(*_trueMinimalSize);
    // A selected key stops here, without animation or impact, so LockChest can still undo the
    // opening.
    if (!isDestroyKey)
        return {};
    Main()->GetAnimatorController().SetBool(UnlockName, true);
    _openImpact.Impact();
    return AfterAttackDelay();
}

Task ChestEnemy::AttackOnDeath(Ref<Character> /*attackerCharacter*/) {
    Main()->GetAnimatorController().SetBool(OpenName, true);
    return {};
}

Task ChestEnemy::ForceAttack() {
    Main()->GetAnimatorController().Attack(Vector3(0), 0);
    const Ref<Character> key = SpawnKey();
    _spawnKeyImpact.Impact();
    return TryLandOnTile(key->Implementation().As<KeyImplementation>());
}

Ref<Character> ChestEnemy::SpawnKey() const {
    return _level->GetSpawnerController()->SpawnCharacterAtTile(_keyPrefab, Main()->WorldPosition());
}

Ref<Tile> ChestEnemy::GetRandomEnemy() const {
    return _gridController->GetRandomTileForKeyDrop(Main()->Coords(), _keyNoSpawnRadius);
}

Task ChestEnemy::TryLandOnTile(Ref<KeyImplementation> key) {
    const Ref<Character> body = key->GetCharacter();
    // What it strikes may strike back, and a key that died in the air would leave the chest locked for ever.
    const std::shared_ptr<VitalityInfo> health = body->GetHealthController().HealthVitality();
    // The earlier value is put back after the throw, so a key that was already immortal stays so.
    const bool wasImmortal = std::exchange(health->IsImmortal, true);
    body->GetAnimatorController().SetFalling(true);
    const Ref<Tile> tile = co_await Throw(body);
    body->GetAnimatorController().SetFalling(false);
    health->IsImmortal = wasImmortal;

    if (tile) {
        co_await tile->SetCharacter(body);
        // Linked only once it stands on its cell; until then a hit on the key finds no chest and
        // does nothing.
        key->SetChest(Main()->Implementation().As<ChestImplementation>());
    } else {
        _level->GetSpawnerController()->DestroyCharacter(body);
        co_await OpenChest(true);
    }
}

TaskOf<Ref<Tile>> ChestEnemy::Throw(Ref<Character> key) {
    // Each round strikes an occupied cell and settles there only if the blow emptied it; otherwise
    // the next jump starts from that cell.
    for (int jump = 0; jump < LevelLootController::MostJumps; ++jump) {
        const Ref<Tile> target = GetRandomEnemy();
        if (!target)
            break;
        co_await Jump(key, target->Root()->Position());
        co_await key->AttackTarget(target);
        if (target->IsEmpty())
            co_return target;
    }
    while (const Ref<Tile> free = AnyFreeTile()) {
        co_await Jump(key, free->Root()->Position());
        // Checked again on landing, because the cell may have been filled during the jump.
        if (free->IsEmpty())
            co_return free;
    }
    co_return nullptr;
}

void KeyEnemy::InitializeImpl() {
    AttackImplementation::InitializeImpl();
    _chest = {};
}

void KeyEnemy::SetSelect(bool isSelected) {
    if (!_chest)
        return;
    if (isSelected)
        _chest->OpenChest(false);
    else
        _chest->LockChest();
}

Task KeyEnemy::AttackOnCharacterMovement(DamageInfo /*info*/) {
    // Unlinked at once, so that neither a second hit during the jump nor the kill below opens the chest again.
    const Ref<ChestImplementation> chest = std::exchange(_chest, {});
    if (!chest)
        co_return;
    // Taken before the waits below, so that the final kill is skipped if this life has ended by
    // then.
    const Life life = Main()->CurrentLife();
    AnimatorController& animator = Main()->GetAnimatorController();

    _damageImpact.Impact();
    animator.SetSelected(false);
    animator.SetIsAttacking(true);
    co_await Jump(Main(), chest->GetCharacter()->GetSceneObject().Position());
    animator.SetIsAttacking(false);
    co_await chest->OpenChest(true);
    if (life && Main()->IsAlive())
        co_await Main()->Kill(DamageInfo::Default());
}

} // namespace game
