// Solid shapes on scene objects for rays to hit, such as a ray from a camera through a touch. Nothing collides with
// them.
#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace engine {

/// Moves, turns and scales with its object. Only an active and enabled one is hit; switching the component off is how
/// a shape is taken out of the way for a while.
class Collider : public Component {
public:
    /// The shape's centre in the object's own space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }

    /// How far along the ray, whose direction has length 1, it enters the shape; 0 from inside; empty on a miss.
    std::optional<float> Intersect(const Ray& ray) const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    /// The same, in the shape's own space, from its centre: the ray there need not have length 1.
    virtual std::optional<float> IntersectShape(const Ray& localRay) const = 0;

    Vector3 _center{};

    BOOST_DESCRIBE_CLASS(Collider, (Component), (), (), (_center))
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

private:
    std::optional<float> IntersectShape(const Ray& localRay) const override;

    Vector3 _size{1, 1, 1};

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (), (), (_size))
};

/// Scaled unevenly, it is an ellipsoid.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    std::optional<float> IntersectShape(const Ray& localRay) const override;

    float _radius = 0.5f;

    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (), (), (_radius))
};

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0;
};

/// The first shape on one of `layers` that the ray enters within `maxDistance` of its origin. Of two at the same
/// distance, the one enabled first.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  Layer layers = Layer::All);

} // namespace engine
