// Components that keep their object following, facing, spinning or lagging.
#pragma once

#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/runtime/time_update_type.h"

namespace framework {

/// Refreshed from one of the hub's updater lists for as long as it is enabled.
class HubDrivenComponent : public Component {
public:
    virtual void Refresh() = 0;

protected:
    explicit HubDrivenComponent(EngineUpdateType updateType) : _updateType(updateType) {}

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    EngineUpdateType _updateType;

    BOOST_DESCRIBE_CLASS(HubDrivenComponent, (Component), (), (), (_updateType))
};

class AttachedGameObject : public HubDrivenComponent {
public:
    AttachedGameObject() : HubDrivenComponent(EngineUpdateType::Late) {}

    const Ref<SceneObject>& CurrentTarget() const { return _currentTarget; }
    /// Holds until the component is next enabled, which goes back to the authored target.
    void SetTarget(Ref<SceneObject> target) { _currentTarget = std::move(target); }
    void Refresh() override;

private:
    void WhenEnabled() override;

    Ref<SceneObject> _target, _currentTarget;
    bool _shouldAttachPosition = true, _shouldAttachRotation = true;

    BOOST_DESCRIBE_CLASS(AttachedGameObject, (HubDrivenComponent), (), (),
                         (_target, _shouldAttachPosition, _shouldAttachRotation))
};

/// Faces a target; by default the main camera.
class LookAtCameraObject : public HubDrivenComponent {
public:
    Ref<SceneObject> LookTarget;

    LookAtCameraObject() : HubDrivenComponent(EngineUpdateType::Default) {}

    void UpdateTransform();

private:
    void WhenStarted() override;
    void Refresh() override { UpdateTransform(); }

    BOOST_DESCRIBE_CLASS(LookAtCameraObject, (HubDrivenComponent), (LookTarget), (), ())
};

enum class SpaceType { None, Local, World };
BOOST_DESCRIBE_ENUM(SpaceType, None, Local, World)

/// Spins by Euler angles a second.
class RotatableGameObject : public HubDrivenComponent {
public:
    RotatableGameObject() : HubDrivenComponent(EngineUpdateType::Default) {}

    void SetRotateVector(Vector3 degreesPerSecond) { _rotateVector = degreesPerSecond; }
    void Refresh() override { Rotate(Time::Delta()); }
    void Rotate(float deltaTime);

private:
    Vector3 _rotateVector;
    SpaceType _spaceType = SpaceType::Local;

    BOOST_DESCRIBE_CLASS(RotatableGameObject, (HubDrivenComponent), (), (), (_rotateVector, _spaceType))
};

/// Spins about an axis.
class AutoRotationComponent : public Component {
public:
    /// Degrees a second.
    float Speed = 50;

    SceneObject& Root() const { return GetSceneObject(); }
    void Simulate(float time);

private:
    void Update() override;

    Vector3 _axis{0, 1, 0};
    SpaceType _rotateSpace = SpaceType::Local;
    TimeUpdateType _updateType = TimeUpdateType::Default;

    BOOST_DESCRIBE_CLASS(AutoRotationComponent, (Component), (Speed), (), (_axis, _rotateSpace, _updateType))
};

/// For a while after Interpolate, lets only a share of each frame's change of pose through.
class TransformInterpolator : public Component {
public:
    /// Takes the object, and its active descendants if so authored, as the targets.
    void Refresh();
    /// Records the targets' poses.
    void Fill();
    void Interpolate() { Interpolate(_defaultInterpolateTime); }
    void Interpolate(float minTime);
    void Disable() { SetEnabled(false); }

private:
    void WhenCreated() override { Disable(); }
    void LateUpdate() override;
    void AddTarget(const Ref<SceneObject>& object);

    float _defaultInterpolateTime = 1;
    bool _shouldInterpolateChildTransforms = true;
    float _interpolatePositionFactor = 1, _interpolateRotationFactor = 1;
    std::vector<Ref<SceneObject>> _targetTransforms;
    std::vector<Pose> _poses;
    float _time = 0;

    BOOST_DESCRIBE_CLASS(TransformInterpolator, (Component), (), (),
                         (_defaultInterpolateTime, _shouldInterpolateChildTransforms, _interpolatePositionFactor,
                          _interpolateRotationFactor, _targetTransforms))
};

} // namespace framework
