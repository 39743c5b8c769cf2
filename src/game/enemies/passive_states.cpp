/*
 * Lets pieces rest for a turn or hop away from a hit, staying immortal from the hop until a
 * callback after the hit.
 */
#include "game/enemies/passive_states.h"

#include "game/board/level/level.h"
#include "game/board/loot/level_loot_controller.h"
#include "game/characters/character.h"

namespace game {

Task IdleEnemyState::Attack() {
    co_await PreAttackDelay();
    co_await FinishAttack();
}

Task DodgingState::AttackOnCharacterMovement(DamageInfo info) {
    const bool isItem = info.Type == DamageType::InventoryBomb || info.Type == DamageType::InventorySniper;
    if (!isItem && !Dodges(info))
        return {};
    // Set before the hop starts, so that the hit being dodged cannot kill the piece meanwhile.
    SetImmortal(true);
    return _level->LootController()->TryLandOnTile(Main(), false);
}

Task DodgingState::AttackAfterTakeDamage(DamageInfo /*info*/) {
    SetImmortal(false);
    return {};
}

// A dodged kill ends here too, with the piece alive.
Task DodgingState::AttackAfterDeath(Ref<Character> /*attacker*/) {
    SetImmortal(false);
    return {};
}

void DodgingState::SetImmortal(bool isImmortal) const {
    Main()->GetHealthController().HealthVitality()->IsImmortal = isImmortal;
}

bool LootEnemyState::Dodges(const DamageInfo& info) const {
    // A hit without a readable owner is not dodged, nor is one from a listed collector.
    return info.Owner.IsReadable() && std::ranges::count(_destroyLootCharacters, info.Owner->GetCharacterType()) == 0;
}

} // namespace game
