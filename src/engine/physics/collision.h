// What the physics world tells the objects whose shapes touch.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Collider;
class Rigidbody;

/// A contact that has just begun, as one of its two sides sees it.
struct Collision {
    /// The other side's shape, and its body, if it has one.
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    /// This side's velocity less the other's, just before they met; a shape without a body counts as at rest.
    Vector3 relativeVelocity;
    /// A point where they touch, in the world.
    Vector3 point;
};

/// Implemented by components that want to hear of the contacts of the shapes on their object. Contacts are told in the
/// order in which their shapes were first enabled, never in the order in which they were found.
class CollisionListener {
public:
    /// Two solid shapes met.
    virtual void WhenCollisionEnter(const Collision& /*collision*/) {}
    /// A shape began or ceased to overlap another, where one of the two is a trigger. A shape that is disabled or
    /// destroyed ends its contacts with an exit at once.
    virtual void WhenTriggerEnter(Collider& /*other*/) {}
    virtual void WhenTriggerExit(Collider& /*other*/) {}

protected:
    ~CollisionListener() = default;
};

} // namespace engine
