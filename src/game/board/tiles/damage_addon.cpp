/*
 * Runs a trap that ages by one with each action and hits characters through Attack. _attackIndex
 * drives both the picture and HasAttack, so the trap is spent once it reaches AttacksCount, unless
 * it is immortal. Disposal leaves the state picture up for a short delay, and initializing the
 * same trap again within that time takes the picture back.
 */
#include "game/board/tiles/damage_addon.h"

#include "engine/animation/animator.h"
#include "framework/pool/default_pool.h"
#include "framework/runtime/delay_manager.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

void DamageTileState::WhenLoaded() {
    if (!_animator)
        _animator = GetComponent<Animator>();
}

void DamageTileState::SetEffect(int attackIndex) {
    // The exchange stores the new index and compares the old one, so the animator is told only of
    // changes. Initialize sets -1, which lets a first 0 through.
    if (_animator && std::exchange(_currentAttackIndex, attackIndex) != attackIndex)
        _animator->SetInteger("Index", attackIndex);
}

std::shared_ptr<TileAddon> DamageTileAddonConfig::CreateAddon(const TileAddonData*) const {
    return std::make_shared<DamageAddon>(*this);
}

std::shared_ptr<TileAddonData> DamageTileAddonConfig::CreateAddonData() const {
    return std::make_shared<DamageTileAddonData>();
}

void DamageAddon::InitializeImpl() {
    VisualAddon::InitializeImpl();
    // A trap that is renewed keeps the picture that was about to go.
    _stateVisualRemoval.Stop();
    if (!_stateVisual)
        _stateVisual = PoolUtils::GetFromPool(_config->DamageTileStates, Main()->Root());
    _stateVisual->SetActive(true);
    _stateVisual->Initialize();
    ReloadAttack();
}

void DamageAddon::DisposeImpl() {
    _stateVisualRemoval.Stop();
    // The callback holds the trap, which its cell is about to let go.
    auto removeStateVisual = [trap = std::static_pointer_cast<DamageAddon>(Shared())] {
        trap->_stateVisualRemoval = {};
        // Emptying the member makes a later initialization fetch a fresh picture from the pool.
        PoolUtils::ReturnObject(std::exchange(trap->_stateVisual, {}));
    };
    _stateVisualRemoval =
        DelayManager::Instance()->ExecuteInTime(_config->DestroyVisualTime, {Main(), removeStateVisual});
    VisualAddon::DisposeImpl();
}

Task DamageAddon::Action() {
    // Age counts actions, not hits: with AttacksCount 2, the first action gives 1 and the trap
    // stays armed, the second gives 2 and marks it for disposal.
    _stateVisual->SetEffect(++_attackIndex);
    if (!HasAttack())
        Main()->AddToDisposeList(Shared());
    return {};
}

Task DamageAddon::Attack(Ref<Character> target) {
    if (target == Owner())
        co_return;
    _config->DamageImpact.Impact();
    co_await target->TakeDamage(_config->TileDamageInfo, false, false);
    co_await Delay(_config->AttackTime);
}

void DamageAddon::ReloadAttack() {
    _attackIndex = 0;
    _stateVisual->SetEffect(0);
}

} // namespace game
