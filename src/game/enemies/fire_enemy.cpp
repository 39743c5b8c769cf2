#include "game/enemies/fire_enemy.h"

#include "game/characters/character.h"

namespace game {

Task FireEnemy::AttackOnCharacterMovement(DamageInfo info) {
    // A hit on the dead would make them die, and drop their loot, a second time.
    if (!info.Owner || !info.Owner->IsAlive())
        return {};
    return info.Owner->TakeDamage(Main()->CharacterDamageInfo());
}

} // namespace game
