/*
 * Plays the hit or death animation when the character's health reports damage, and remembers the
 * left direction so that it can be sent again.
 */
#include "game/characters/animator_controller.h"

#include "game/characters/character.h"

namespace game {

void AnimatorController::Initialize() {
    _implementation->Initialize();
    _character->GetHealthController().OnDamaged.Add(this, &AnimatorController::ShowDamage);
}

void AnimatorController::Dispose() {
    // Removed before the implementation is disposed, so that no later hit reaches it.
    _character->GetHealthController().OnDamaged.Remove(this, &AnimatorController::ShowDamage);
    _implementation->Dispose();
}

void AnimatorController::ShowDamage() const {
    // A hit that killed shows as the death alone, without the hit.
    if (_character->IsAlive())
        TakeDamage(_character->GetHealthController().LastDamage.Type);
    else
        Kill();
}

void AnimatorController::SetLeftDirection(bool isLeft) {
    _isLeftDirection = isLeft;
    _implementation->SetLeftDirection(isLeft);
}

void AnimatorController::RefreshParameters() {
    RefreshIdleSpeed();
    SetLeftDirection(_isLeftDirection);
}

void AnimatorController::SetInt(AnimatorId parameter, int value) const {
    // Without an animator the value is dropped.
    if (const auto animator = _implementation->GetAnimator())
        animator->SetInteger(parameter, value);
}

void AnimatorController::SetBool(AnimatorId parameter, bool value) const {
    if (const auto animator = _implementation->GetAnimator())
        animator->SetBool(parameter, value);
}

} // namespace game
