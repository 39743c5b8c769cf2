/*
 * Moves a camera rig towards a place and a turn worked out from its target, its look target and
 * the current preset. A switch eases the stored offset and turn first and the speeds after them,
 * while Follow, in the update step that the preset names, closes a part of the remaining gap.
 * Shakes are stepped from Follow too, so neither they nor the following advance until a preset is
 * set. The tweens of a switch share one list and are dropped together when the next switch begins;
 * a change of size has a tween of its own.
 */
#include "framework/camera/camera_controller.h"

#include "engine/core/random.h"
#include "framework/runtime/delay_manager.h"

namespace framework {

void CameraController::WhenCreated() {
    ResetDefault();
    if (!_shouldSetupAwake)
        return;
    CurrentLookTarget = _defaultLookTarget;
    SetCurrentTarget(_defaultTarget);
    CurrentControlledRotationAxis = _defaultControlRotationAxis;
    if (auto preset = std::ranges::find(_cameraInfos, _defaultCameraType, &CameraInfo::Type);
        preset != _cameraInfos.end()) {
        // The first switch has nothing to turn from.
        _targetRotationOffset = FromEuler(preset->Angle);
        SetNewCameraInfo(*preset);
        // The switch above only starts easing; this puts the rig at the preset's place at once.
        Refresh();
    }
}

void CameraController::Dispose() {
    StopSwitch();
    _switchSizeTweener.Kill();
}

// When no preset has the type, neither callback is called.
void CameraController::SetNewCameraInfo(std::string_view type, Action switchCallback, Action setupCallback,
                                        bool isForce) {
    if (auto preset = std::ranges::find(_cameraInfos, type, &CameraInfo::Type); preset != _cameraInfos.end())
        SetNewCameraInfo(*preset, std::move(switchCallback), std::move(setupCallback), isForce);
}

void CameraController::SetNewCameraInfo(const CameraInfo& info, Action switchCallback, Action setupCallback,
                                        bool isForce) {
    const CameraCustomSwitchSettings& custom = info.SwitchSettings;
    // Worked out before the current preset is replaced below, since it asks which preset the
    // switch comes from. A forced switch never uses the custom settings.
    const bool isCustom =
        !isForce && _currentCameraInfo && std::ranges::count(custom.PrevCameraTypes, _currentCameraInfo->Type) > 0;
    _currentCameraInfo = info;
    // The reset comes before the setup callback, which can then set a look target or an extra
    // offset for the new preset. The callback in turn comes before the snap or the easing, as both
    // read those values.
    ResetDefault();
    StopSwitch();
    if (isForce)
        setupCallback();
    CurrentFollowSpeed = isCustom ? custom.SwitchFollowSpeed : info.FollowSpeed;
    CurrentLookSpeed = isCustom ? custom.SwitchLookSpeed : info.LookSpeed;
    if (isForce) {
        Refresh();
        switchCallback();
    } else {
        setupCallback();
        EaseToPreset(isCustom, std::move(switchCallback));
    }
}

// T is deduced from the two ends alone, so a lambda can be passed as the setter. The clock is the
// current preset's, which must therefore be in place before the call.
template <class T>
void CameraController::EaseValue(T from, T to, float duration, const Curve& curve,
                                 std::type_identity_t<Callback<T>> set) {
    _switchTweens.push_back(Tweens::FromTo(this, from, to, duration, std::move(set))
                                .SetEase(curve)
                                .SetUnscaled(_currentCameraInfo && _currentCameraInfo->UseUnscaledSwitch));
}

void CameraController::EaseToPreset(bool isCustom, Action switchCallback) {
    if (!_currentCameraInfo)
        throw std::logic_error("the camera has no preset to ease to");
    const CameraInfo& info = *_currentCameraInfo;
    // A negative custom duration falls back to the preset's: with -1 and 1.5 the switch takes 1.5
    // seconds, while a custom 0 is kept as 0.
    const float duration =
        isCustom && info.SwitchSettings.SwitchDuration >= 0 ? info.SwitchSettings.SwitchDuration : info.switchDuration;
    _currentCamera->SetOrthographic(info.IsOrtographic);

    _switchTweens.push_back(Tweens::To(
                                this, [this] { return _targetPositionOffset; },
                                [this](Vector3 offset) { _targetPositionOffset = offset; },
                                CalculatePositionOffset(info.PositionOffset, info.SwitchAxis), duration)
                                .SetEase(info.SwitchPositionCurve)
                                .SetUnscaled(info.UseUnscaledSwitch));
    // A quaternion and its negative are the same turn, so the end is negated when the dot product
    // is below 0, which makes the blend take the shorter way. The blend is linear and leaves unit
    // length, hence the normalizing.
    const Quaternion start = _targetRotationOffset, end = FromEuler(info.Angle);
    EaseValue(0.0f, 1.0f, duration, info.SwitchRotationCurve, [=, this](float t) {
        _targetRotationOffset = glm::normalize(Lerp(start, glm::dot(start, end) < 0 ? -end : end, t));
    });

    auto finish = [this, switchCallback] {
        ReturnToPresetSpeeds();
        switchCallback();
    };
    // The wait runs on the same clock as the tweens; otherwise a changed time scale would part the
    // end of the easing from the callback.
    const TimeUpdateType clock = info.UseUnscaledSwitch ? TimeUpdateType::Unscaled : TimeUpdateType::Default;
    _switchCoroutine = DelayManager::Instance()->ExecuteInTime(clock, duration, {this, finish});
}

// Eases from the speeds in force to the preset's own. From a custom follow speed of 2 to a
// preset's 6 over 1 second, a linear curve gives 4 at half a second. These tweens join the
// switch's list, so the next switch ends them too.
void CameraController::ReturnToPresetSpeeds() {
    // With no duration, the tweens set the speeds on the next frame.
    if (!_currentCameraInfo)
        throw std::logic_error("the camera has no preset to return to");
    const CameraInfo& info = *_currentCameraInfo;
    const float duration = info.SmoothSpeedsChangeDurationAfterSwitch;
    const Curve curve = duration > 0 ? info.SmoothSpeedsChangeCurve : Curve::Linear();
    EaseValue(CurrentFollowSpeed, info.FollowSpeed, duration, curve,
              [this](float speed) { CurrentFollowSpeed = speed; });
    EaseValue(CurrentLookSpeed, info.LookSpeed, duration, curve, [this](float speed) { CurrentLookSpeed = speed; });
}

void CameraController::StopSwitch() {
    _switchCoroutine.Stop();
    // The list is emptied before the first tween is killed, so the loop runs over a list that
    // nothing else can change.
    for (const Tween& tween : std::exchange(_switchTweens, {}))
        tween.Kill();
}

// Runs at each switch, so a look target or an extra position offset lasts only until the next one.
// Scale, AdditionalRotationOffset and the controlled rotation axis are kept.
void CameraController::ResetDefault() {
    CurrentLookTarget = nullptr;
    UseLookForward = _useTargetForwardForPosition = false;
    SetAdditionalPositionOffset(0);
    AdditionalPositionOffsetVector = {};
    CurrentControlledPositionAxis = _defaultControlPositionAxis;
}

void CameraController::Refresh() {
    if (!_currentCameraInfo)
        return;
    _targetPositionOffset = _currentCameraInfo->PositionOffset;
    // The position is set before the rotation because the direction to a look target is measured
    // from where the rig stands.
    SetPosition(TargetPosition());
    _targetRotationOffset = FromEuler(_currentCameraInfo->Angle);
    SetRotation(TargetRotation());
}

// Called from all three update steps, and goes on only in the one that the preset names, so the
// rig moves once per step of that kind.
void CameraController::Follow(EngineUpdateType step) {
    if (!_currentCameraInfo || _currentCameraInfo->UpdateType != step)
        return;
    const bool isFixed = step == EngineUpdateType::Fixed;
    float follow = isFixed ? Time::FixedDelta() : FollowDeltaTime(),
          look = isFixed ? Time::FixedDelta() : LookDeltaTime();
    if (_currentCameraInfo->ShouldClampDeltaTime) {
        follow = _currentCameraInfo->ClampFollowDeltaTime.Clamp(follow);
        look = _currentCameraInfo->ClampLookDeltaTime.Clamp(look);
    }
    SetPosition(Lerp(Position(), TargetPosition(), follow * CurrentFollowSpeed));
    // The share is held to 1 so that a long frame cannot turn past the aim: 0.5 seconds at speed 4
    // would give 2. At 0.02 seconds and speed 5, a tenth of the remaining turn is made.
    SetRotation(glm::normalize(glm::slerp(Rotation(), TargetRotation(), Clamp01(look * CurrentLookSpeed))));
    if (_currentShakeInfo)
        StepShake();
}

// Replaces a running shake, whose callback is then dropped uncalled.
void CameraController::Shake(CameraShakeInfo shakeInfo, Action callback) {
    _currentShakeInfo = shakeInfo;
    _shakeCallback = std::move(callback);
}

void CameraController::StepShake() {
    if (!_currentShakeInfo)
        return;
    CameraShakeInfo& shake = *_currentShakeInfo;
    if (shake.Duration > 0) {
        // It is not undone: the next follow step pulls the rig back.
        GetSceneObject().SetLocalPosition(GetSceneObject().LocalPosition() + Random::InsideUnitSphere() * shake.Amount);
        shake.Duration -= DeltaTime(shake.IsUnscale);
        // The strength stops at 0: an amount of 0.1 with a factor of 0.5 is 0.05 after 0.1
        // seconds.
        shake.Amount = std::max(0.0f, shake.Amount - DeltaTime(shake.IsUnscale) * shake.DecreaseFactor);
    }
    if (shake.Duration <= 0)
        BreakShake();
}

void CameraController::BreakShake() {
    _currentShakeInfo.reset();
    // The shake and its callback are cleared before the call, so the callback can start a new
    // shake without losing it.
    std::exchange(_shakeCallback, {})();
}

float CameraController::CameraSize() const {
    return _currentCamera->IsOrthographic() ? _currentCamera->OrthographicSize() : _currentCamera->FieldOfView();
}

void CameraController::SetCameraSize(float size) {
    _currentCamera->IsOrthographic() ? _currentCamera->SetOrthographicSize(size) : _currentCamera->SetFieldOfView(size);
}

void CameraController::SwitchSize(const TweenInfo& info, Action callback, bool isForce) {
    // Two size tweens at once would both write the size, so the earlier one goes first. A forced
    // change calls back before returning.
    _switchSizeTweener.Kill();
    if (isForce) {
        SetCameraSize(info.Value);
        return callback();
    }
    _switchSizeTweener =
        Tweens::To(
            this, [this] { return CameraSize(); }, {this, &CameraController::SetCameraSize}, info.Value, info.Duration)
            .SetEase(info.Curve)
            .OnComplete(std::move(callback));
}

Vector3 CameraController::Position() const {
    return UsesGlobal() ? GetSceneObject().Position() : GetSceneObject().LocalPosition();
}

void CameraController::SetPosition(Vector3 position) {
    UsesGlobal() ? GetSceneObject().SetPosition(position) : GetSceneObject().SetLocalPosition(position);
}

Quaternion CameraController::Rotation() const {
    return UsesGlobal() ? GetSceneObject().Rotation() : GetSceneObject().LocalRotation();
}

void CameraController::SetRotation(Quaternion rotation) {
    UsesGlobal() ? GetSceneObject().SetRotation(rotation) : GetSceneObject().SetLocalRotation(rotation);
}

void CameraController::SetCurrentTarget(Ref<SceneObject> target) {
    _currentTarget = std::move(target);
    // The inverse of TargetPosition without extra offsets: with the rig at z -10, the target at z
    // -4 and a Scale of 2, the offset is -3, and -4 - 3 * 2 gives -10 again. Scale must not be 0.
    _targetPositionOffset = (Position() - CurrentTargetPosition()) / Scale;
}

void CameraController::SetAdditionalPositionOffset(float distance) {
    _additionalOffset = distance;
    // The camera's forward is taken at this moment; a later turn does not change the vector.
    _additionalForwardOffsetVector = _currentCamera->GetSceneObject().Forward() * -distance;
}

void CameraController::SetUseTargetForwardForPosition(bool isBehind) {
    _useTargetForwardForPosition = isBehind;
    if (isBehind && _currentCameraInfo)
        _targetPositionOffset = CalculatePositionOffset(_targetPositionOffset, _currentCameraInfo->SwitchAxis);
}

Vector3 CameraController::CalculatePositionOffset(Vector3 targetOffset, VectorAxis axis) const {
    if (!_useTargetForwardForPosition || !_currentTarget)
        return VectorUtills::CorrectAxis(targetOffset + _additionalForwardOffsetVector + AdditionalPositionOffsetVector,
                                         axis);
    // The whole length of the offset, height included, becomes the distance behind the target, and
    // the height is kept besides. An offset of (0, 3, -4) has length 5, so behind a target that
    // faces +z it becomes (0, 3, -5) before the axis correction.
    const float distance = glm::length(targetOffset) + glm::length(_additionalForwardOffsetVector);
    return VectorUtills::CorrectAxis(Vector3(0, targetOffset.y, 0) - _currentTarget->Forward() * distance, axis);
}

Vector3 CameraController::TargetPosition() const {
    return CurrentTargetPosition() + CalculatePositionOffset(_targetPositionOffset) * Scale;
}

Quaternion CameraController::TargetRotationOffset() const {
    return FromEuler(ToEuler(_targetRotationOffset) + AdditionalRotationOffset);
}

// Needs a look target; TargetRotation checks for one first. When the rig stands on it there is no
// direction, so a small step along -z stands in for one.
Vector3 CameraController::LookDirection() const {
    const Vector3 direction = CurrentLookTarget->Position() - Position();
    return direction - Vector3(0, 0, VectorUtills::IsEquals(direction, Vector3()) ? _lookTargetCorrectionOffset : 0);
}

Vector3 CameraController::TargetLookRotation() const {
    if (UseLookForward)
        return VectorUtills::CorrectAxis(CurrentLookTarget->EulerAngles(), CurrentControlledRotationAxis) +
               AdditionalRotationOffset;
    const Vector3 direction = LookDirection();
    // Pitch and yaw of the direction: (0, 1, 1) gives a pitch of -45 degrees, which looks up, and
    // (1, 0, 1) a yaw of 45.
    const Vector3 facing(std::atan2(-direction.y, std::hypot(direction.x, direction.z)),
                         std::atan2(direction.x, direction.z), 0);
    // The preset's angle is added to the look here, with AdditionalRotationOffset already inside
    // it; the branch that copies the target's rotation adds only the latter.
    return VectorUtills::CorrectAxis(ToEuler(FromEuler(glm::degrees(facing))), CurrentControlledRotationAxis) +
           ToEuler(TargetRotationOffset());
}

Quaternion CameraController::TargetRotation() const {
    return CurrentLookTarget ? FromEuler(TargetLookRotation()) : TargetRotationOffset();
}

} // namespace framework
