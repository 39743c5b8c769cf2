/*
 * Moves and turns scene objects frame by frame. The hub-driven components add their Refresh to an
 * updater list when enabled and take it off when disabled, while the others run from their own
 * Update or LateUpdate. The interpolator works on two parallel lists, targets and their last
 * poses, which Fill brings back into step after every blended frame.
 */
#include "framework/scene_kit/movers.h"

#include "framework/scene_kit/screen_utils.h"
#include "framework/state/time_utils.h"

namespace framework {

namespace {

// A world turn multiplies on the left and a local one on the right; None leaves the object alone.
// Normalizing stops rounding errors from building up over many frames.
void Turn(SceneObject& object, Quaternion turn, SpaceType space) {
    if (space == SpaceType::World)
        object.SetRotation(glm::normalize(turn * object.Rotation()));
    else if (space == SpaceType::Local)
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * turn));
}

} // namespace

void HubDrivenComponent::WhenEnabled() {
    MainGameMonoBehavour::Instance()->AddUpdater(_updateType, {this, &HubDrivenComponent::Refresh});
}

void HubDrivenComponent::WhenDisabled() {
    MainGameMonoBehavour::Instance()->RemoveUpdater(_updateType, {this, &HubDrivenComponent::Refresh});
}

void AttachedGameObject::WhenEnabled() {
    // Comes before the registration, so the first refresh already sees the authored target.
    SetTarget(_target);
    HubDrivenComponent::WhenEnabled();
}

void AttachedGameObject::Refresh() {
    if (_currentTarget && _shouldAttachPosition)
        GetSceneObject().SetPosition(_currentTarget->Position());
    if (_currentTarget && _shouldAttachRotation)
        GetSceneObject().SetRotation(_currentTarget->Rotation());
}

void LookAtCameraObject::WhenStarted() {
    // A target that is already set wins; the camera is looked up only when there is none.
    if (Ref<Camera> camera = LookTarget ? nullptr : CameraUtils::GetCamera(ProjectCameraType::Default))
        LookTarget = &camera->GetSceneObject();
}

void LookAtCameraObject::UpdateTransform() {
    if (LookTarget)
        GetSceneObject().LookAt(LookTarget->Position());
}

void RotatableGameObject::Rotate(float deltaTime) {
    Turn(GetSceneObject(), FromEuler(_rotateVector * deltaTime), _spaceType);
}

void AutoRotationComponent::Simulate(float time) {
    Turn(Root(), glm::angleAxis(glm::radians(Speed * time), Normalized(_axis)), _rotateSpace);
}

void AutoRotationComponent::Update() {
    Simulate(TimeUtils::DeltaTime(_updateType));
}

void TransformInterpolator::Refresh() {
    _targetTransforms.clear();
    AddTarget(&GetSceneObject());
    Fill();
}

void TransformInterpolator::AddTarget(const Ref<SceneObject>& object) {
    _targetTransforms.push_back(object);
    for (const Ref<SceneObject>& child : object->Children())
        if (_shouldInterpolateChildTransforms && child->IsActiveSelf())
            AddTarget(child);
}

void TransformInterpolator::Fill() {
    // Targets that are gone must leave before the poses are recorded, since both lists are read
    // with the same index.
    std::erase_if(_targetTransforms, std::logical_not());
    _poses.clear();
    for (const Ref<SceneObject>& target : _targetTransforms)
        _poses.push_back({target->LocalPosition(), target->LocalRotation()});
}

void TransformInterpolator::Interpolate(float minTime) {
    _time = minTime;
    SetEnabled(true);
    Fill();
}

void TransformInterpolator::LateUpdate() {
    _time -= Time::Delta();
    for (size_t i = 0; i < _poses.size(); ++i) {
        if (SceneObject* target = _targetTransforms[i].Get()) {
            // With a factor of 0.25, a target that moved from 0 to 4 this frame is put at 1; a
            // factor of 1 lets the whole change through.
            target->SetLocalPosition(Lerp(_poses[i].position, target->LocalPosition(), _interpolatePositionFactor));
            target->SetLocalRotation(
                glm::slerp(_poses[i].rotation, target->LocalRotation(), Clamp01(_interpolateRotationFactor)));
        }
    }
    // The blended pose becomes the starting point of the next frame, so the lag carries over.
    Fill();
    // Checked after the blend, so even a `minTime` of 0 gives one blended frame.
    if (_time < 0)
        Disable();
}

} // namespace framework
