// Solid shapes on scene objects: what bodies collide with, and what rays hit, such as a ray from a camera through a
// touch.
#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace engine {

class Rigidbody;
struct PhysicsBody;

/// Moves, turns and scales with its object. Only an active and enabled one collides and is hit; switching the component
/// off is how a shape is taken out of the way for a while. One on the object of a `Rigidbody` is that body's shape;
/// any other stands where its object is put.
class Collider : public Component {
public:
    /// The shape's centre in the object's own space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    /// A trigger is passed through, and tells of what enters and leaves it.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// The body on its object, if it has one.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// Counts the shapes in the order in which they were first enabled, from 1; 0 until then.
    std::uint64_t Serial() const { return _serial; }

    /// The shape as the world builds it, at the object's scale of 1.
    struct Shape {
        enum class Kind { Box, Sphere } kind = Kind::Box;
        Vector3 halfExtents;
        float radius = 0;
    };
    virtual Shape GetShape() const = 0;

    /// How far along the ray, whose direction has length 1, it enters the shape; 0 from inside; empty on a miss.
    std::optional<float> Intersect(const Ray& ray) const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// For a change of size.
    void Refresh();

private:
    friend class PhysicsWorld;

    /// The same, in the shape's own space, from its centre: the ray there need not have length 1.
    virtual std::optional<float> IntersectShape(const Ray& localRay) const = 0;

    Vector3 _center{};
    bool _isTrigger = false;
    std::uint64_t _serial = 0;
    PhysicsBody* _body = nullptr;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (), (), (_center, _isTrigger))
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    Shape GetShape() const override { return {Shape::Kind::Box, _size / 2.0f}; }

private:
    std::optional<float> IntersectShape(const Ray& localRay) const override;

    Vector3 _size{1, 1, 1};

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (), (), (_size))
};

/// Scaled unevenly, it is an ellipsoid.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Shape GetShape() const override { return {Shape::Kind::Sphere, {}, _radius}; }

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

/// The first shape on one of `layers` that the ray enters within `maxDistance` of its origin, triggers included. Of two
/// at the same distance, the one enabled first.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  Layer layers = Layer::All);

} // namespace engine
