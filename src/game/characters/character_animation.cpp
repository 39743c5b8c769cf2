/*
 * Turns a character's game events into animator parameters: lasting states are written as
 * integers, floats or flags, and one-off actions fire a trigger. Directed attacks and sniper shots
 * write their details before their trigger, so that the animation starts with current values.
 * Health state and colour index are also remembered, so that RefreshIdleSpeed can send them again.
 */
#include "game/characters/character_animation.h"

#include "engine/core/context.h"
#include "engine/core/random.h"
#include "framework/utils/math_utils.h"

namespace game {

namespace {

/// How fast each robot breathes is only for show, so it never draws from the game's own stream.
const AppStatic<RandomStream> IdleSpeeds;

} // namespace

// Draws a new speed within the authored range and resends the remembered values through their
// setters, so those setters must keep storing what they are given.
void CharacterAnimation::RefreshIdleSpeed() {
    SetSpeed(IdleSpeeds->Range(_idleSpeedRange.Min, _idleSpeedRange.Max));
    SetColorIndex(_currentColorIndex);
    SetHealth(_currentHealthState);
}

void CharacterAnimation::SetDirection(Vector2Int direction) {
    _animator->SetInteger("DirectionX", direction.x);
    _animator->SetInteger("DirectionY", direction.y);
}

void CharacterAnimation::Attack(Vector3 direction, int attackType) {
    // A direction with no length has no side, so the radius trigger fires and AttackType keeps its
    // earlier value.
    if (Normalized(direction) == Vector3(0)) {
        _animator->SetTrigger(_attackRadiusName);
        return;
    }
    _animator->SetInteger("AttackType", attackType);
    // Horizontal wins over vertical: (-1, 1, 0) fires AttackLeft, while (0, -1, 0) fires
    // AttackBottom.
    if (direction.x != 0)
        _animator->SetTrigger(direction.x < 0 ? "AttackLeft" : "AttackRight");
    else
        _animator->SetTrigger(direction.y < 0 ? "AttackBottom" : "AttackUp");
}

void CharacterAnimation::FinalAttack(Vector3 direction) {
    _animator->SetFloat("FinalAttackXDirection", direction.x);
    // Y is passed only when x is practically zero: (1, 1) gives 1 and 0, and (0, -1) gives 0 and
    // -1.
    _animator->SetFloat("FinalAttackYDirection", MathUtils::IsEquals(direction.x, 0.f) ? direction.y : 0);
    _animator->SetTrigger("FinalAttack");
}

void CharacterAnimation::SetReadyForAttack(bool isReady, bool isLeft) {
    // Readying sets one side's flag, but standing down clears both, whichever side isLeft names.
    if (!isReady || isLeft)
        _animator->SetBool("PrepareAttackLeft", isReady);
    if (!isReady || !isLeft)
        _animator->SetBool("PrepareAttack", isReady);
}

void CharacterAnimation::TakeDamage(DamageType type) {
    if (type == DamageType::DamageAddon && !_takeDamageWhileRunTriggerName.empty())
        _animator->SetTrigger(_takeDamageWhileRunTriggerName);
    else
        _animator->SetTrigger(type == DamageType::Loot ? "LootDamage" : "Damage");
}

void CharacterAnimation::UpdateTount(int enemyCount) {
    _animator->SetBool(_superTountTriggerName, enemyCount >= _tountEnemyCount);
    _animator->SetFloat(_tountParameterName, static_cast<float>(enemyCount));
}

void CharacterAnimation::SetHealth(int state) {
    _currentHealthState = state;
    _animator->SetInteger("Health", state);
}

void CharacterAnimation::SetArmor(bool hasArmor, bool setTrigger) {
    if (setTrigger)
        _animator->SetTrigger(hasArmor ? "ArmorEquip" : "ArmorUnequip");
    _animator->SetBool("Armor", hasArmor);
}

void CharacterAnimation::Kill() {
    // These flags would otherwise stay set in the animator through the death.
    SetSelected(false);
    SetAngry(false);
    _animator->SetTrigger("Death");
}

void CharacterAnimation::SniperShot(Vector2Int direction) {
    _animator->SetFloat("SniperXDirection", static_cast<float>(direction.x));
    _animator->SetFloat("SniperYDirection", static_cast<float>(direction.y));
    _animator->SetTrigger(_sniperShotTriggerName);
}

void CharacterAnimation::SetColorIndex(int index) {
    _currentColorIndex = index;
    _animator->SetFloat("ColorIndex", static_cast<float>(index));
}

} // namespace game
