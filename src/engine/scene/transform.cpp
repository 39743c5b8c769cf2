#include "engine/scene/transform.h"

#include <cstring>

namespace engine {

namespace {

/// Bit for bit, so that a write of -0 over 0 is kept, and one of the same NaN is not.
template <class Value>
bool IsSame(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

} // namespace

Vector3 Transform::LocalPosition() const {
    return _anchor ? _offset + Vector3(_anchor->AnchorPoint(), 0) : _offset;
}

void Transform::SetLocalPosition(Vector3 position) {
    SetOffset(_anchor ? position - Vector3(_anchor->AnchorPoint(), 0) : position);
}

void Transform::SetOffset(Vector3 offset) {
    // Writing the pose that is there keeps the cached world poses below, as animations do in every frame.
    if (IsSame(offset, _offset))
        return;
    _offset = offset;
    InvalidatePose();
}

void Transform::SetAnchor(TransformAnchor* anchor) {
    _anchor = anchor;
    InvalidatePose();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (IsSame(rotation, _rotation))
        return;
    _areAnglesCurrent = _areAnglesCurrent && rotation == _rotation;
    _rotation = rotation;
    InvalidatePose();
}

Vector3 Transform::LocalEulerAngles() const {
    return _areAnglesCurrent ? _eulerAngles : ToEuler(_rotation);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(FromEuler(degrees));
    _eulerAngles = degrees;
    _areAnglesCurrent = true;
}

void Transform::SetLocalAngleZ(float degrees) {
    // With no turn about x or y, FromEuler makes the turn about z alone: the same quaternion, for a third of the work.
    if (_areAnglesCurrent && _eulerAngles.x == 0 && _eulerAngles.y == 0) {
        // AxisTurn's own sums, here where the axis is known, which spares a call in every frame of an animation.
        float sine = 0, cosine = 0;
        ::sincosf(glm::radians(degrees) * 0.5f, &sine, &cosine);
        const Quaternion rotation = {cosine, Vector3(0, 0, 1) * sine};
        _eulerAngles.z = degrees;
        if (!IsSame(rotation, _rotation)) {
            _rotation = rotation;
            InvalidatePose();
        }
        return;
    }
    Vector3 angles = LocalEulerAngles();
    angles.z = degrees;
    SetLocalEulerAngles(angles);
}

void Transform::SetLocalScale(Vector3 scale) {
    if (IsSame(scale, _scale))
        return;
    _scale = scale;
    InvalidatePose();
}

Vector3 Transform::Position() const {
    return LocalToWorld()[3];
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::Scale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Scale() * _scale : _scale;
}

void Transform::SetRight(Vector2 direction) {
    SetEulerAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    Vector3 forward = Normalized(point - Position());
    if (forward == Vector3())
        return;
    bool isAlongUp = Normalized(glm::cross(up, forward)) == Vector3();
    SetRotation(glm::quatLookAtLH(forward, isAlongUp ? Vector3(up.z, up.x, up.y) : up));
}

const Matrix4& Transform::LocalToWorld() const {
    if (!_isPoseCached) {
        glm::mat3 axes = glm::mat3_cast(_rotation);
        Matrix4 local(Vector4(axes[0] * _scale.x, 0), Vector4(axes[1] * _scale.y, 0), Vector4(axes[2] * _scale.z, 0),
                      Vector4(LocalPosition(), 1));
        const Transform* parent = ParentTransform();
        _localToWorld = parent ? parent->LocalToWorld() * local : local;
        _isPoseCached = true;
    }
    return _localToWorld;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return LocalToWorld() * Vector4(local, 1);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentTransform();
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 point = glm::conjugate(_rotation) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = _scale[axis] == 0 ? 0 : point[axis] / _scale[axis];
    return point;
}

void Transform::InvalidatePose() {
    // Whatever is drawn has its pose cached as it is drawn, so the drawing hears of each change that it has not seen
    // yet.
    if (ForgetPose())
        InvalidateChildPoses();
}

} // namespace engine
