/*
 * Setters store a value and, while the collider has a body in the physics world, have that body
 * rebuilt; enabling and disabling add the collider to the world and take it out. Ray tests do not
 * use the simulation: Intersect carries the ray into the object's space, and IntersectShape solves
 * it there for a box or a sphere.
 */
#include "engine/physics/collider.h"

#include "engine/core/context.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Collider::SetCenter(Vector3 center) {
    _center = center;
    Refresh();
}

void Collider::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Refresh();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponent<Rigidbody>();
}

// Without a body there is nothing to update: AddCollider reads the current values when the
// collider is enabled.
void Collider::Refresh() {
    if (_body)
        Service<PhysicsWorld>().RefreshCollider(*this);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    Refresh();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Refresh();
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Matrix4& toWorld = GetSceneObject().LocalToWorld();
    // A scale of 0 on an axis leaves the matrix without an inverse, so a flattened shape counts as
    // missed.
    if (glm::determinant(glm::mat3(toWorld)) == 0)
        return std::nullopt;
    const Matrix4 toLocal = glm::inverse(toWorld);
    // The map is affine, so a point's share of the way along the ray is the same in both spaces.
    const Ray localRay{Vector3(toLocal * Vector4(ray.origin, 1)) - _center,
                       Vector3(toLocal * Vector4(ray.direction, 0))};
    return IntersectShape(localRay);
}

void Collider::WhenEnabled() {
    Service<PhysicsWorld>().AddCollider(*this);
}

void Collider::WhenDisabled() {
    Service<PhysicsWorld>().RemoveCollider(*this);
}

// Cuts the ray with the pair of planes of each axis and keeps the stretch that lies between all
// three pairs. With size 2 and a ray from x = -3 along +x, the x planes give near 2 and far 4, so
// the result is 2.
std::optional<float> BoxCollider::IntersectShape(const Ray& localRay) const {
    const Vector3 half = _size / 2.0f;
    // Starting at 0 leaves out what lies behind the origin and gives 0 from inside.
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = localRay.origin[axis], direction = localRay.direction[axis];
        // A ray parallel to these planes would divide by 0; it misses unless it already runs
        // between them.
        if (direction == 0) {
            if (std::abs(origin) > half[axis])
                return std::nullopt;
            continue;
        }
        float near = (-half[axis] - origin) / direction, far = (half[axis] - origin) / direction;
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    return enter;
}

std::optional<float> SphereCollider::IntersectShape(const Ray& localRay) const {
    // |o + t d| = r, solved for the smaller t that is not behind the origin.
    const float a = glm::dot(localRay.direction, localRay.direction);
    const float b = glm::dot(localRay.origin, localRay.direction);
    const float c = glm::dot(localRay.origin, localRay.origin) - _radius * _radius;
    if (c <= 0)
        return 0.0f;
    const float discriminant = b * b - a * c;
    // The origin is outside here, so b >= 0 means the ray does not approach the centre. From x =
    // -3 along +x with radius 1, a = 1, b = -3 and c = 8 give a discriminant of 1 and the result
    // 2.
    if (a == 0 || b >= 0 || discriminant < 0)
        return std::nullopt;
    return (-b - std::sqrt(discriminant)) / a;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, Layer layers) {
    PhysicsWorld* world = FindService<PhysicsWorld>();
    return world ? world->Raycast(ray, maxDistance, layers) : std::nullopt;
}

} // namespace engine
