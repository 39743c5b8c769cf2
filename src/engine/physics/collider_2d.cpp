/*
 * Keeps the enabled flat colliders in a list, in the order they were enabled, and answers point
 * queries by walking it. Contains brings the world point into the object's space, and
 * ShapeContains decides there, measured from the shape's centre.
 */
#include "engine/physics/collider_2d.h"

#include "engine/core/context.h"

namespace engine {

namespace {

AppStatic<std::vector<Ref<Collider2D>>> enabledColliders;

} // namespace

bool Collider2D::Contains(Vector2 worldPoint) const {
    const Matrix4& toWorld = GetSceneObject().LocalToWorld();
    const glm::mat2 axes(toWorld);
    // An object scaled to 0 on an axis has no inverse and contains nothing.
    if (glm::determinant(axes) == 0)
        return false;
    return ShapeContains(glm::inverse(axes) * (worldPoint - Vector2(toWorld[3])) - _offset);
}

void Collider2D::WhenEnabled() {
    enabledColliders->emplace_back(this);
}

void Collider2D::WhenDisabled() {
    std::erase(*enabledColliders, Ref(this));
}

bool BoxCollider2D::ShapeContains(Vector2 fromCenter) const {
    return std::abs(fromCenter.x) <= _size.x / 2 && std::abs(fromCenter.y) <= _size.y / 2;
}

bool CircleCollider2D::ShapeContains(Vector2 fromCenter) const {
    return glm::length(fromCenter) <= _radius;
}

Ref<Collider2D> ColliderAtPoint(Vector2 worldPoint, Layer layers) {
    Ref<Collider2D> nearest;
    for (const Ref<Collider2D>& collider : *enabledColliders) {
        if (!collider || !HasFlag(layers, collider->GetSceneObject().GetLayer()) || !collider->Contains(worldPoint))
            continue;
        // The strict comparison keeps the earlier one on a tie: of z values 2, 1 and 1, the second
        // collider wins.
        if (!nearest || collider->Position().z < nearest->Position().z)
            nearest = collider;
    }
    return nearest;
}

} // namespace engine
