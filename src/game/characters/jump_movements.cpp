/*
 * Moves a character along an arc with a single tween from 0 to 1, and squashes its scale with two
 * more. Later jumps in the same life can be made shorter and lower through the bounce count. The
 * jumper variant uses the progress hook to place and scale a shadow. Since a character can be
 * disposed during a jump, the code after each awaited jump first checks for that.
 */
#include "game/characters/jump_movements.h"

#include "engine/tween/tweens.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/shell/audio/audio_system.h"
#include "game/characters/character.h"

namespace game {

void LootMoveImplementation::Initialize() {
    _bounceCount = 0;
}

void LootMoveImplementation::Dispose() {
    MovementImplementation::Dispose();
    _jumpTween.Kill();
    _scaleXTween.Kill();
    _scaleYTween.Kill();
}

Task LootMoveImplementation::JumpToTarget(Vector3 target) {
    GetCharacter()->GetVisualController().ChangeVisualLayer(false, true);
    GetCharacter()->GetAnimatorController().SetFalling(true);
    if (_moveAudio)
        SfxAudioSystem::Instance()->Play(_moveAudio);

    // The count rises only on landing, so the first jump reads the curve at 0 and the second at 1.
    // If the curve gives 0.5, a flight of 1 second and height 10 becomes 0.5 seconds and height 5.
    const float bounce = _flyDecreaseOverBounce.Evaluate(static_cast<float>(_bounceCount));
    const Vector3 start = _root->Position();
    Vector3 apex = (start + target) / 2.f;
    apex.y = std::max(start.y, target.y) + _flyHeight * bounce;
    // Sideways it moves evenly; only its height follows the curves.
    const auto fly = [=, this](float progress) {
        const bool isRising = progress < 0.5f;
        const Curve& curve = isRising ? _upCurve : _downCurve;
        // Each half is stretched to run from 0 to 1, so both curves are read over their full
        // range: progress 0.25 is halfway up and 0.75 halfway down. An empty curve means an even
        // pace.
        const float half = isRising ? progress * 2 : progress * 2 - 1;
        Vector3 position = LerpUnclamped(isRising ? start : apex, isRising ? apex : target,
                                         curve.IsEmpty() ? half : curve.Evaluate(half));
        position.x = LerpUnclamped(start.x, target.x, progress);
        _root->SetPosition(position);
        RefreshJumpProgress(progress);
    };
    _jumpTween.Kill();
    _jumpTween = Tweens::FromTo(GetCharacter(), 0.f, 1.f, _flyTime * bounce, fly).SetEase(Ease::Linear);
    const uint32_t disposals = Disposals();
    co_await _jumpTween.ToTask();
    // A jump cut off by Dispose must not count as a bounce, spawn the landing effect or change the
    // visuals of a later life.
    if (WasDisposedSince(disposals))
        co_return;

    ++_bounceCount;
    GetCharacter()->GetVisualController().ChangeVisualLayer(true, true);
    GetCharacter()->GetAnimatorController().SetFalling(false);
    if (_landingEffect)
        _landingEffect->Spawn();
}

Task LootMoveImplementation::DoScale() {
    _scaleXTween.Kill();
    _scaleXTween = Squash(0, _scaleXTime, _scaleXCurve);
    _scaleYTween.Kill();
    _scaleYTween = Squash(1, _scaleYTime, _scaleYCurve);
    // Times of 0.4 and 0.6 with a share of 0.5 give a wait of 0.3 seconds, while the tweens run
    // on.
    co_await Delay(std::max(_scaleXTime, _scaleYTime) * _waitForScaleBeforeJump);
}

Tween LootMoveImplementation::Squash(int axis, float time, const Curve& curve) {
    return Tweens::FromTo(GetCharacter(), 0.f, 1.f, time, [root = _root, axis, curve](float progress) {
        // The scale is read anew at each step and only one axis is written, so the two squashes
        // can run together without undoing each other.
        Vector3 scale = root->LocalScale();
        scale[axis] = curve.Evaluate(progress);
        root->SetLocalScale(scale);
    });
}

void JumperMovementImplementation::Initialize() {
    LootMoveImplementation::Initialize();
    _isJump = false;
}

Task JumperMovementImplementation::JumpToTarget(Vector3 target) {
    // Set before the base jump starts, because its tween calls RefreshJumpProgress, which needs
    // both ends and the flag.
    _startJumpPosition = _root->Position();
    _endJumpPosition = target;
    _isJump = true;
    const uint32_t disposals = Disposals();
    co_await LootMoveImplementation::JumpToTarget(target);
    // After a disposal the flag may already belong to a jump of the next life, so it is left
    // alone; Initialize clears it.
    if (!WasDisposedSince(disposals))
        _isJump = false;
}

void JumperMovementImplementation::RefreshJumpProgress(float progress) {
    if (!_shadowImage || !_isJump)
        return;
    Vector3 position = _shadowImage->Position();
    // The clamp keeps the shadow between the heights of the two ends, however the curve
    // overshoots. From 0 to 4, a curve value of 0.25 puts it at 1.
    position.y =
        LerpUnclamped(_startJumpPosition.y, _endJumpPosition.y, Clamp01(_shadowPositionCurve.Evaluate(progress)));
    _shadowImage->SetPosition(position);
    _shadowImage->SetLocalScale(Vector3(_shadowScaleCurve.Evaluate(progress)));
}

} // namespace game
