// Passes on the contacts of its object's shapes as events, for an owner elsewhere to hear.
#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "framework/framework.h"

namespace framework {

class CommonCollisionEntity : public Component, public CollisionListener {
public:
    Event<Collider&> OnTriggerEnterEvent;
    Event<const Collision&> OnCollisionEnterEvent;

    const Ref<Collider>& GetCollider() const { return _collider; }
    const Ref<Rigidbody>& GetRigidbody() const { return _rigidbody; }
    const Ref<Component>& Owner() const { return _owner; }

    /// Off, the collider is disabled and the body passes through everything. The body is kinematic exactly while on.
    void SwitchActivity(bool isActive);

private:
    void WhenTriggerEnter(Collider& other) override;
    void WhenCollisionEnter(const Collision& collision) override;

    bool _isTrackTrigger = true;
    bool _isTrackCollision = true;
    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidbody;
    Ref<Component> _owner;

    BOOST_DESCRIBE_CLASS(CommonCollisionEntity, (Component), (), (),
                         (_isTrackTrigger, _isTrackCollision, _collider, _rigidbody, _owner))
};

} // namespace framework
