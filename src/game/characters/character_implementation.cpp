/*
 * Answers type questions from the character's CharacterType and hands hits and kills to its health
 * controller, so a character must be set before any of these calls.
 */
#include "game/characters/character_implementation.h"

#include "game/characters/character.h"

namespace game {

bool CharacterImplementation::IsColorChanger() const {
    return _character->GetCharacterType() == CharacterType::ColorChanger;
}

bool CharacterImplementation::IsChest() const {
    return _character->GetCharacterType() == CharacterType::Chest;
}

bool CharacterImplementation::IsKey() const {
    return _character->GetCharacterType() == CharacterType::Key;
}

bool CharacterImplementation::IsLoot() const {
    return IsColorChanger() || IsKey() || _character->GetCharacterType() == CharacterType::Loot;
}

// Not a coroutine: TryDamage is called at once, and the returned Task has nothing of its own to
// wait for.
Task CharacterImplementation::TakeDamage(DamageInfo info) {
    _character->GetHealthController().TryDamage(std::move(info));
    return {};
}

Task CharacterImplementation::Kill(DamageInfo info) {
    _character->GetHealthController().Kill(std::move(info));
    return {};
}

} // namespace game
