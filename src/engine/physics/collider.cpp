#include "engine/physics/collider.h"

#include "engine/core/context.h"

namespace engine {

namespace {

AppStatic<std::vector<Ref<Collider>>> enabledColliders;

} // namespace

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Matrix4& toWorld = GetSceneObject().LocalToWorld();
    if (glm::determinant(glm::mat3(toWorld)) == 0)
        return std::nullopt;
    const Matrix4 toLocal = glm::inverse(toWorld);
    // The map is affine, so a point's share of the way along the ray is the same in both spaces.
    const Ray localRay{Vector3(toLocal * Vector4(ray.origin, 1)) - _center,
                       Vector3(toLocal * Vector4(ray.direction, 0))};
    return IntersectShape(localRay);
}

void Collider::WhenEnabled() {
    enabledColliders->emplace_back(this);
}

void Collider::WhenDisabled() {
    std::erase(*enabledColliders, Ref(this));
}

std::optional<float> BoxCollider::IntersectShape(const Ray& localRay) const {
    const Vector3 half = _size / 2.0f;
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = localRay.origin[axis], direction = localRay.direction[axis];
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
    if (a == 0 || b >= 0 || discriminant < 0)
        return std::nullopt;
    return (-b - std::sqrt(discriminant)) / a;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, Layer layers) {
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider>& collider : *enabledColliders) {
        if (!collider || !HasFlag(layers, collider->GetSceneObject().GetLayer()))
            continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance))
            nearest = RaycastHit{collider, ray.origin + ray.direction * *distance, *distance};
    }
    return nearest;
}

} // namespace engine
