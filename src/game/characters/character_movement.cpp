/*
 * Moves a character with two tweens, one for falls and one for straight moves, each replacing its
 * predecessor when started again. CharacterMovement attaches itself and the character to its
 * implementation before initializing it, then passes calls on. A fall outlasts the call that
 * starts it, so it compares a disposal count before it restores the visual layer.
 */
#include "game/characters/character_movement.h"

#include "engine/tween/tweens.h"
#include "framework/runtime/delay_manager.h"
#include "game/characters/character.h"

namespace game {

void MovementImplementation::Attach(Ref<CharacterMovement> controller, Ref<Character> character) {
    AdoptBy(*controller);
    _movementController = std::move(controller);
    _character = std::move(character);
    // An authored root is kept, and so is one taken at an earlier attach.
    if (!_root)
        _root = _character->CenterPoint();
}

void MovementImplementation::Dispose() {
    _fallingAnimationEnd.Stop();
    _fallTween.Kill();
    _moveTween.Kill();
    _isStartLevel = false;
    // Lets a fall that is still awaited notice the disposal and skip its last step.
    ++_disposals;
}

void MovementImplementation::StartMovement() {
    _isMovement = true;
    OnMovementChanged.Raise(true);
}

void MovementImplementation::StopMovement() {
    _isMovement = false;
    OnMovementChanged.Raise(false);
}

Task MovementImplementation::SetTargetPosition(Vector3 position, float delay, bool isAbovePlayer, bool changeLayer) {
    if (changeLayer)
        _character->GetVisualController().ChangeVisualLayer(false, isAbovePlayer);
    _character->GetAnimatorController().SetFalling(true);
    _fallTween.Kill();
    _fallTween =
        Tweens::Move(_root, position, _fallingTime).SetEase(_fallingCurve).SetDelay(delay).SetTarget(_character);
    // Stops the earlier timer, which would otherwise end the new fall's animation too soon.
    _fallingAnimationEnd.Stop();
    // With a falling time of 1, a share of 0.1 and a delay of 0.5, the falling flag clears after
    // 0.6 seconds.
    _fallingAnimationEnd = DelayManager::Instance()->ExecuteInTime(
        delay + _fallingTime * _stopFallingAnimation,
        {this, [this] { _character->GetAnimatorController().SetFalling(false); }});
    const uint32_t disposals = Disposals();
    co_await _fallTween.ToTask();
    if (changeLayer && !WasDisposedSince(disposals))
        _character->GetVisualController().ChangeVisualLayer(true, true);
}

Task MovementImplementation::MoveTo(float time, Vector3 targetPosition, Curve curve, Action callback) {
    _moveTween.Kill();
    _moveTween =
        Tweens::Move(_character->CenterPoint(), targetPosition, time).SetEase(std::move(curve)).SetTarget(_character);
    if (callback)
        _moveTween.OnComplete(std::move(callback));
    return _moveTween;
}

void EnemyMovementImplementation::Refresh(float dt) {
    if (IsMovement())
        Move(dt);
}

void CharacterMovement::Initialize() {
    _implementation->Attach(this, _character);
    _implementation->Initialize();
}

Task CharacterMovement::MoveTo(float time, Vector3 targetPosition, Curve curve, Action callback) const {
    return _implementation->MoveTo(time, targetPosition, std::move(curve), std::move(callback));
}

} // namespace game
