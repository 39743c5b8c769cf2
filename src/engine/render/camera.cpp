/*
 * Converts points between the world, the viewport and the screen, and builds the matrix that a
 * view is drawn with. Screen conversions go through viewport ones, which scale by HalfExtentAt for
 * the distance ahead. The orthographic matrix takes its extent from there too, so that drawing and
 * picking agree.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/node.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"

namespace engine {

void Camera::SetDepth(int depth) {
    if (std::exchange(_depth, depth) != depth)
        Scenes::NoteRearranged();
}

void Camera::SetCullingMask(Layer mask) {
    if (std::exchange(_cullingMask, mask) != mask)
        Scenes::NoteRearranged();
}

Vector2Int Camera::PixelSize() const {
    return Screen::Size();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::WorldToClip() const {
    const Matrix4 view = glm::translate(glm::mat4_cast(glm::inverse(GetSceneObject().Rotation())), -Position());
    // Only the orthographic branch uses this, and there the distance does not count.
    const Vector2 half = HalfExtentAt(_nearClip);
    if (_isOrthographic)
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -_farClip, _farClip) * view;
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _nearClip, _farClip) * view;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = glm::inverse(GetSceneObject().Rotation()) * (world - Position());
    const Vector2 half = HalfExtentAt(seen.z);
    // In perspective the extent is 0 at the camera's own depth, so such a point is put at the
    // centre instead of being divided by 0.
    return {half.y == 0 ? Vector2(0.5f) : 0.5f + Vector2(seen) / (2.0f * half), seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 seen{(2.0f * Vector2(viewport) - 1.0f) * HalfExtentAt(viewport.z), viewport.z};
    return Position() + GetSceneObject().Rotation() * seen;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, _nearClip});
    // In an orthographic view both points have the same sideways offset, so the ray runs along the
    // forward axis.
    return {origin, Normalized(ScreenToWorldPoint({screen, _farClip}) - origin)};
}

void Camera::Validate() const {
    if (_orthographicSize <= 0 || _fieldOfView <= 0 || _fieldOfView >= 180)
        throw ContentError("a camera needs a size above 0 and a field of view between 0 and 180");
    if (_nearClip <= 0 || _farClip <= _nearClip)
        throw ContentError("a camera's near clip must be above 0 and below its far clip");
}

// At 60 degrees and a distance of 10, half the height is 10 * tan(30 degrees), about 5.77.
Vector2 Camera::HalfExtentAt(float distance) const {
    const float height =
        _isOrthographic ? _orthographicSize * _viewScale : distance * std::tan(glm::radians(_fieldOfView) / 2);
    return {height * Aspect(), height};
}

} // namespace engine
