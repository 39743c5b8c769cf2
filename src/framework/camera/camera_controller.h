#pragma once

#include "engine/render/camera.h"
#include "framework/camera/camera_info.h"
#include "framework/utils/tween_utils.h"

namespace framework {

/// A camera rig: keeps its object at an offset from a target, turned to a preset's angle or towards a look target. A
/// switch between presets eases the aims, and the rig follows them at the speeds in force.
class CameraController : public Component, public IFullInititable {
public:
    Ref<SceneObject> CurrentLookTarget;
    /// Copies the look target's rotation instead of looking at it.
    bool UseLookForward = false;
    Vector3 AdditionalRotationOffset, AdditionalPositionOffsetVector;
    /// Multiplies the offset.
    float Scale = 1;
    VectorAxis CurrentControlledPositionAxis = VectorAxis::All, CurrentControlledRotationAxis = VectorAxis::All;
    float CurrentFollowSpeed = 0, CurrentLookSpeed = 0;

    void Initialize() override {}
    /// Abandons a running switch or change of size.
    void Dispose() override;

    /// An unknown type changes nothing.
    void SetNewCameraInfo(std::string_view type, Action switchCallback = {}, Action setupCallback = {},
                          bool isForce = false);
    void SetNewCameraInfo(const CameraInfo& info, Action switchCallback = {}, Action setupCallback = {},
                          bool isForce = false);
    /// Snaps to the current preset.
    void Refresh();

    void Shake(Action callback = {}) { Shake(_defaultShakeInfo, std::move(callback)); }
    void Shake(CameraShakeInfo shakeInfo, Action callback = {});
    void BreakShake();

    /// The orthographic size, or the field of view.
    float CameraSize() const;
    void SetCameraSize(float size);
    void SwitchSize(const TweenInfo& info, Action callback = {}, bool isForce = false);

    const Ref<Camera>& CurrentCamera() const { return _currentCamera; }
    const std::optional<CameraInfo>& CurrentCameraInfo() const { return _currentCameraInfo; }
    const std::vector<CameraInfo>& CameraInfos() const { return _cameraInfos; }

    /// In the world or in the parent, as the preset says.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    const Ref<SceneObject>& CurrentTarget() const { return _currentTarget; }
    /// Keeps the rig where it is.
    void SetCurrentTarget(Ref<SceneObject> target);
    Vector3 CurrentTargetPosition() const { return _currentTarget ? _currentTarget->Position() : Vector3(); }
    float AdditionalPositionOffset() const { return _additionalOffset; }
    /// Moves the rig back along its view.
    void SetAdditionalPositionOffset(float distance);
    bool UseTargetForwardForPosition() const { return _useTargetForwardForPosition; }
    /// Keeps the rig behind the target, whichever way that faces.
    void SetUseTargetForwardForPosition(bool isBehind);

    Vector3 CalculatePositionOffset(Vector3 targetOffset, VectorAxis axis = VectorAxis::All) const;
    Vector3 TargetPosition() const;
    Quaternion TargetRotationOffset() const;
    Vector3 LookDirection() const;
    /// In degrees.
    Vector3 TargetLookRotation() const;
    Quaternion TargetRotation() const;
    float FollowDeltaTime() const { return DeltaTime(_currentCameraInfo && _currentCameraInfo->IsUnscaleFollowTime); }
    float LookDeltaTime() const { return DeltaTime(_currentCameraInfo && _currentCameraInfo->IsUnscaleLookTime); }

private:
    static float DeltaTime(bool isUnscaled) { return isUnscaled ? Time::UnscaledDelta() : Time::Delta(); }

    void WhenCreated() override;
    void Update() override { Follow(EngineUpdateType::Default); }
    void LateUpdate() override { Follow(EngineUpdateType::Late); }
    void FixedUpdate() override { Follow(EngineUpdateType::Fixed); }

    bool UsesGlobal() const { return !_currentCameraInfo || _currentCameraInfo->useGlobal; }
    void Follow(EngineUpdateType step);
    void StepShake();
    void ResetDefault();
    void StopSwitch();
    void EaseToPreset(bool isCustom, Action switchCallback);
    void ReturnToPresetSpeeds();
    template <class T>
    void EaseValue(T from, T to, float duration, const Curve& curve, std::type_identity_t<Callback<T>> set);

    bool _shouldSetupAwake = true;
    std::string _defaultCameraType;
    Ref<SceneObject> _defaultTarget, _defaultLookTarget;
    VectorAxis _defaultControlPositionAxis = VectorAxis::All, _defaultControlRotationAxis = VectorAxis::All;
    std::vector<CameraInfo> _cameraInfos;
    Required<Camera> _currentCamera;
    float _lookTargetCorrectionOffset = 0.001f;
    CameraShakeInfo _defaultShakeInfo;

    std::optional<CameraShakeInfo> _currentShakeInfo;
    Action _shakeCallback;
    std::optional<CameraInfo> _currentCameraInfo;
    Ref<SceneObject> _currentTarget;
    Quaternion _targetRotationOffset;
    Vector3 _targetPositionOffset, _additionalForwardOffsetVector;
    float _additionalOffset = 0;
    bool _useTargetForwardForPosition = false;
    RoutineHandle _switchCoroutine;
    std::vector<Tween> _switchTweens;
    Tween _switchSizeTweener;

    BOOST_DESCRIBE_CLASS(CameraController, (Component), (), (),
                         (_shouldSetupAwake, _defaultCameraType, _defaultTarget, _defaultLookTarget,
                          _defaultControlPositionAxis, _defaultControlRotationAxis, _cameraInfos, _currentCamera,
                          _lookTargetCorrectionOffset, _defaultShakeInfo))
};

/// Tries a rig's presets and its shake.
class CameraTestController : public Component {
public:
    void Refresh() const { _controller->SetNewCameraInfo(_cameraType); }
    void Shake() const { _controller->Shake(); }

private:
    Required<CameraController> _controller;
    std::string _cameraType;

    BOOST_DESCRIBE_CLASS(CameraTestController, (Component), (), (), (_controller, _cameraType))
};

} // namespace framework
