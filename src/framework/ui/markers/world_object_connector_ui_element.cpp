/*
 * Keeps a marker over its target's projected point. Prepare caches the cameras and screen size and
 * jumps into place; while the marker is enabled, Refresh then runs from the update loop and eases
 * it along. Both end in SetPosition, which projects the target, decides whether it is off the
 * screen, clamps the point and turns the arrow. SetOffscreen reacts only to a change of that state
 * and starts the matching animations. Without a target, none of this moves the marker.
 */
#include "framework/ui/markers/world_object_connector_ui_element.h"

#include "framework/scene_kit/screen_utils.h"
#include "framework/state/time_utils.h"

namespace framework {

void WorldObjectConnectorUiElementCore::WhenLoaded() {
    if (!_targetPoint)
        _targetPoint = &GetSceneObject();
}

void WorldObjectConnectorUiElementCore::Prepare() {
    _currentCamera = CameraUtils::GetCamera(ProjectCameraType::Default);
    _uiCamera = CameraUtils::GetCamera(ProjectCameraType::Gui);
    // Taken once, along with the cameras, so the marker works with these values until Prepare runs
    // again.
    _screenResolution = ScreenUtils::ScreenSize();
    _hasOffscreenIdle = static_cast<bool>(_offscreenIdleAnimation);
    _offscreenShowHideAnimation.Create();
    if (_hasOffscreenIdle)
        _offscreenIdleAnimation->Create();
    // From here on a missing target counts as lost. Before this, Refresh may run without a target
    // and raises nothing.
    _isFollowing = true;
    ForceRefresh();
}

void WorldObjectConnectorUiElementCore::WhenEnabled() {
    // Does nothing on a new marker that has no target yet. On a marker enabled again it jumps into
    // place instead of gliding from the old spot.
    ForceRefresh();
    MainGameMonoBehavour::Instance()->AddUpdater(_updateType, {this, &WorldObjectConnectorUiElementCore::Refresh});
}

void WorldObjectConnectorUiElementCore::WhenDisabled() {
    MainGameMonoBehavour::Instance()->RemoveUpdater(_updateType, {this, &WorldObjectConnectorUiElementCore::Refresh});
}

void WorldObjectConnectorUiElementCore::Refresh() {
    if (_isFollowing && !TargetWorldPosition()) {
        // Cleared before raising, so the loss is announced once. The return matters as well, since
        // a handler may destroy this marker.
        _isFollowing = false;
        OnTargetLost.Raise(this);
        return;
    }
    // With a factor of 10, a frame of 0.02 s covers 0.2 of the remaining way, and one of 0.1 s or
    // longer covers all of it.
    SetPosition(_positionLerpFactor * TimeUtils::DeltaTime(_timeUpdateType));
}

void WorldObjectConnectorUiElementCore::ForceRefresh() {
    if (!TargetWorldPosition())
        return;
    if (_canBeOffscreen && _noOffscreenAnimation) {
        // SetOffscreen ignores a state that is already set, so going off and back on is what
        // forces the on-screen look to be applied.
        SetOffscreen(true);
        SetOffscreen(false);
    }
    // Cleared before SetPosition, so a target that starts off the screen brings in the off-screen
    // look with its animation.
    _noOffscreenAnimation = false;
    SetPosition(1);
}

void WorldObjectConnectorUiElementCore::Dispose() {
    _offscreenShowHideAnimation.Close();
    if (_hasOffscreenIdle && _offscreenIdleAnimation)
        _offscreenIdleAnimation->Close();
}

void WorldObjectConnectorUiElementCore::SetPosition(float factor) {
    const std::optional<Vector3> world = TargetWorldPosition();
    if (!world || !_currentCamera)
        return;
    // Without a GUI camera, screen pixels are used directly as the marker's position.
    const auto toUi = [this](Vector3 screen) { return _uiCamera ? _uiCamera->ScreenToWorldPoint(screen) : screen; };
    const Vector2 size = _screenResolution;
    Vector3 seen = _currentCamera->WorldToScreenPoint(*world);

    // A point behind the camera projects mirrored, so it is pinned to the opposite side, at mid-height.
    if (_clampType == ClampType::Screen && seen.z < 0)
        seen = {seen.x > 0 ? 0.0f : size.x, size.y / 2, 0};

    const float offset = _offscreenOffset;
    // The margin itself counts as off: with a width of 1920 and an offset of 20, x = 20 and x =
    // 1900 are off the screen, while 21 and 1899 are on it.
    const bool isOffscreen = _canBeOffscreen && (seen.x <= offset || seen.x >= size.x - offset || seen.y <= offset ||
                                                 seen.y >= size.y - offset);
    if (!isOffscreen) {
        _targetPosition = toUi(seen);
    } else {
        const float border = _borderSize;
        // With a width of 1920 and a border of 50, a point at x = 2100 is held at 1870. The arrow
        // then follows the difference, +230, to the right.
        Vector3 edge{seen.x < border ? border : std::min(seen.x, size.x - border),
                     seen.y < border ? border : std::min(seen.y, size.y - border), seen.z};
        if (_clampType == ClampType::Rect)
            edge = glm::clamp(edge, _rectBounds.Min(), _rectBounds.Max());
        _targetPosition = toUi(edge);
        RotateTowardsTarget(seen - edge);
    }
    SetOffscreen(isOffscreen);
    // On the screen, the marker shows only while its z exceeds _distanceToHideTarget; off the
    // screen it shows regardless.
    _activitySwitcher.SwitchActivity(_targetPosition.z > _distanceToHideTarget || isOffscreen, false);

    if (_canPositionWhenOffScreen) {
        const Vector3 position = _targetPoint->Position();
        _targetPoint->SetPosition(position + std::clamp(factor, 0.0f, 1.0f) * (_targetPosition - position));
    }
    Vector3 local = _targetPoint->LocalPosition();
    // The move above brings the target's depth along, so local z is reset to keep the marker in
    // its parent's plane.
    local.z = 0;
    _targetPoint->SetLocalPosition(local);
}

float WorldObjectConnectorUiElementCore::ArrowAngle(Vector3 direction) {
    const float angle = std::atan2(direction.y, direction.x) * 57.29578f;
    // atan2 gives -180 to 180 degrees. Straight down, (0, -1), comes out as -90 and becomes 270.
    return angle < 0 ? angle + 360 : angle;
}

void WorldObjectConnectorUiElementCore::RotateTowardsTarget(Vector3 direction) {
    if (_arrowPoint)
        _arrowPoint->SetLocalEulerAngles({0, 0, ArrowAngle(direction)});
}

void WorldObjectConnectorUiElementCore::SetOffscreen(bool isOffscreen) {
    // SetPosition calls this on every refresh, and without this check the animations would restart
    // each time.
    if (_isOffscreen == isOffscreen)
        return;
    _isOffscreen = isOffscreen;
    if (isOffscreen) {
        // Jumps to the edge point, so the off-screen look does not appear at the last on-screen
        // spot and glide over.
        _targetPoint->SetPosition(_targetPosition);
        _offscreenSwicher.SwitchActivity(true, false);
        _offscreenShowHideAnimation.Show({this, &WorldObjectConnectorUiElementCore::StartIdle}, _noOffscreenAnimation);
    } else {
        if (_hasOffscreenIdle)
            _offscreenIdleAnimation->Close();
        _offscreenShowHideAnimation.Hide({this, &WorldObjectConnectorUiElementCore::FinishHide}, _noOffscreenAnimation);
    }
    RefreshOffscreen();
}

void WorldObjectConnectorUiElementCore::StartIdle() {
    if (_hasOffscreenIdle)
        _offscreenIdleAnimation->AnimateShow();
}

// Runs as the hide sequence's callback, so the arrow keeps its heading and stays visible until
// that sequence is done.
void WorldObjectConnectorUiElementCore::FinishHide() {
    if (_arrowPoint)
        _arrowPoint->SetLocalRotation(Quaternion(1, 0, 0, 0));
    _offscreenSwicher.SwitchActivity(false, false);
}

} // namespace framework
