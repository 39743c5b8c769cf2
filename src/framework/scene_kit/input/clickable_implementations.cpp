/*
 * Decides whether a release counts as a click, and carries out the whole drag of an object. A
 * click is tested with a fresh ray at the release. A drag is a per-frame step, switched on by Down
 * or MoveTo and off by StopDragging: Update settles on a target, either the point given to MoveTo
 * or one on the pointer's ray, then covers part of the way there. Both take the camera from the
 * element.
 */
#include "framework/scene_kit/input/clickable_implementations.h"

#include "engine/input/input.h"
#include "framework/state/time_utils.h"

namespace framework {

void CommonClickableGameElementClickImplementation::Up() {
    const Ref<CommonClickableGameElement> element = ClickableGameElement();
    if (!element || !element->ClickCamera)
        return;
    const Ray ray = element->ClickCamera->ScreenPointToRay(Service<Input>().MousePosition());
    // The mask comes from the layer stored at the press, so colliders on other layers do not hide
    // the object.
    const std::optional<RaycastHit> hit = Raycast(ray, RayDistance(), CurrentLayer().LayerMask());
    if (hit && &hit->collider->GetSceneObject() == &GetSceneObject())
        Complete();
}

void CommonClickableGameElementDragImplementation::Initialize() {
    CommonClickableGameElementImplementation::Initialize();
    _shouldDisableColliderOnDrag = _collider != nullptr;
    _currentMovingAcceleration = _movingAcceleration;
}

void CommonClickableGameElementDragImplementation::Down() {
    _startDragImpact.Impact();
    // Drops any older target, so the object does not drift before the pointer is followed. A press
    // during a MoveTo thus finds a gap of 0 and counts as arrived in the next Update.
    _targetPosition = Position();
    if (_shouldDisableColliderOnDrag && _collider)
        _collider->SetEnabled(false);
    SetEnabled(true);
    OnDown.Raise();
}

void CommonClickableGameElementDragImplementation::Up() {
    _stopDragImpact.Impact();
    StopDragging();
    // Handlers of OnComplete run while the collider is still off, so their rays pass through the
    // object; by OnUp it is on again.
    Complete();
    if (_shouldDisableColliderOnDrag && _collider)
        _collider->SetEnabled(true);
    OnUp.Raise();
}

void CommonClickableGameElementDragImplementation::MoveTo(const ClickableGameElementMoveInfo& moveInfo) {
    SetEnabled(true);
    if (const Ref<CommonClickableGameElement> element = ClickableGameElement())
        element->ShouldTrackClick = moveInfo.ShouldTrackClick;
    _currentMovingAcceleration = moveInfo.Acceleration;
    _specificAccuracy = moveInfo.Accuracy;
    _isSpecificTarget = true;
    _targetPosition = moveInfo.Position;
}

void CommonClickableGameElementDragImplementation::StopDragging() {
    if (const Ref<CommonClickableGameElement> element = ClickableGameElement())
        element->ShouldTrackClick = true;
    _isSpecificTarget = false;
    _currentMovingAcceleration = _movingAcceleration;
    SetEnabled(false);
}

void CommonClickableGameElementDragImplementation::Update() {
    const Vector3 position = Position();
    const Ref<CommonClickableGameElement> element = ClickableGameElement();
    const bool isHeld = element && element->IsDown();
    bool shouldFollow = true;
    if (_isSpecificTarget) {
        const Vector3 gap = glm::abs(_targetPosition - position);
        // Every axis must be within the accuracy: with 0.01, a gap of (0.005, 0.02, 0) is not
        // there yet.
        shouldFollow = glm::all(glm::lessThan(gap, Vector3(_specificAccuracy)));
        if (shouldFollow) {
            // This also switches the component off, so a held object has to be switched on again
            // to go on following.
            StopDragging();
            if (isHeld)
                SetEnabled(true);
        }
    }
    if (shouldFollow && isHeld)
        FollowPointer();

    // With an acceleration of 5 and a step of 0.02 seconds the rate is 0.1: a gap of 10 shrinks to
    // 9, then to 8.1, so the object slows as it nears.
    const float rate = _currentMovingAcceleration * TimeUtils::DeltaTime(_updateType);
    const Vector3 gap = _targetPosition - position;
    // A rate above 1 would overshoot.
    if (glm::length(gap * rate) > glm::length(gap))
        GetSceneObject().SetPosition(_targetPosition);
    else
        GetSceneObject().SetPosition(position + gap * rate);
}

// Needs an element, which is not checked here; Update calls it only while one is held.
void CommonClickableGameElementDragImplementation::FollowPointer() {
    const Ref<Camera>& camera = ClickableGameElement()->ClickCamera;
    _lastMousePosition = Vector3(Service<Input>().MousePosition(), 0);
    _lastRaycastPosition = _lastMousePosition + (_shouldRaycastWithOffset ? _movingOffset : Vector3());
    // Without the camera of a press there is no ray to follow; the object keeps its course.
    if (camera) {
        _lastRay = camera->ScreenPointToRay(Vector2(_lastRaycastPosition));
        _targetPosition = _lastRay.origin + _lastRay.direction * _movingRayOffset +
                          (_shouldRaycastWithOffset ? Vector3() : _movingOffset);
    }
    OnDragging.Raise();
}

} // namespace framework
