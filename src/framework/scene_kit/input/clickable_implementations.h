// The two behaviours of a clickable world object: a plain click, and a drag that makes the object follow the pointer.
#pragma once

#include "engine/physics/collider.h"
#include "framework/runtime/time_update_type.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/scene_kit/input/common_clickable_game_element.h"

namespace framework {

/// Completes when the release is over the object itself, as seen on the object's own layer.
class CommonClickableGameElementClickImplementation : public CommonClickableGameElementImplementation {
public:
    void Up() override;

    BOOST_DESCRIBE_CLASS(CommonClickableGameElementClickImplementation, (CommonClickableGameElementImplementation), (),
                         (), ())
};

/// Where a drag object is sent, and how.
class ClickableGameElementMoveInfo {
public:
    Vector3 Position;
    /// The share of the remaining way covered in a second.
    float Acceleration = 0;
    /// Whether the element can be pressed on the way.
    bool ShouldTrackClick = false;
    /// How close on each axis counts as there.
    float Accuracy = 0.01f;

    BOOST_DESCRIBE_CLASS(ClickableGameElementMoveInfo, (), (Position, Acceleration, ShouldTrackClick, Accuracy), (), ())
};

/// While its element is held, the object closes on a point along the ray through the pointer. Switched off, it stays
/// where it is; a press, StartDragging or MoveTo switches it on.
class CommonClickableGameElementDragImplementation : public CommonClickableGameElementImplementation {
public:
    Event<> OnDragging, OnUp, OnDown;

    void Initialize() override;
    void Down() override;
    void Up() override;

    /// Sends the object to a point. It stops there, unless the element is still held.
    void MoveTo(const ClickableGameElementMoveInfo& moveInfo);
    void StartDragging() { SetEnabled(true); }
    /// Leaves the object where it is, and makes the element clickable again.
    void StopDragging();
    void SetDefaultPosition() { GetSceneObject().SetPosition(_startPosition); }
    void RememberStartPoint(Vector3 point) { _startPosition = point; }

    Vector3 StartPosition() const { return _startPosition; }
    Vector3 TargetPosition() const { return _targetPosition; }
    const Ray& LastRay() const { return _lastRay; }
    /// Screen pixels, with z 0.
    Vector3 LastMousePosition() const { return _lastMousePosition; }
    /// The screen point that the last ray went through.
    Vector3 LastRaycastPosition() const { return _lastRaycastPosition; }

    void WhenLoaded() override { SetEnabled(false); }

private:
    void Update() override;
    void FollowPointer();

    /// The share of the remaining way covered in a second, unless a move asks for another.
    float _movingAcceleration = 0;
    Vector3 _movingOffset{};
    /// How far along the pointer's ray the object is drawn to.
    float _movingRayOffset = 0;
    /// Switched off while dragged, so that it does not stand in the way of rays.
    Ref<Collider> _collider;
    TimeUpdateType _updateType = TimeUpdateType::Unscaled;
    GameImpactInfo _startDragImpact, _stopDragImpact;
    /// Whether the offset moves the screen point that the ray goes through, rather than the point that it reaches.
    bool _shouldRaycastWithOffset = true;

    bool _shouldDisableColliderOnDrag = false;
    Vector3 _startPosition{}, _targetPosition{};
    float _currentMovingAcceleration = 0;
    float _specificAccuracy = 0;
    bool _isSpecificTarget = false;
    Ray _lastRay{};
    Vector3 _lastMousePosition{}, _lastRaycastPosition{};

    BOOST_DESCRIBE_CLASS(CommonClickableGameElementDragImplementation, (CommonClickableGameElementImplementation), (),
                         (),
                         (_movingAcceleration, _movingOffset, _movingRayOffset, _collider, _updateType,
                          _startDragImpact, _stopDragImpact, _shouldRaycastWithOffset))
};

} // namespace framework
