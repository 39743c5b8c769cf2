/*
 * Forwards trigger and collision contacts as events, each kind behind its own authored flag, and
 * switches the collider and body together.
 */
#include "framework/scene_kit/physics/common_collision_entity.h"

namespace framework {

// The collider and the body are each optional, and a missing one is skipped.
void CommonCollisionEntity::SwitchActivity(bool isActive) {
    if (_collider)
        _collider->SetEnabled(isActive);
    if (_rigidbody) {
        _rigidbody->SetDetectCollisions(isActive);
        _rigidbody->SetIsKinematic(isActive);
    }
}

void CommonCollisionEntity::WhenTriggerEnter(Collider& other) {
    if (_isTrackTrigger)
        OnTriggerEnterEvent.Raise(other);
}

void CommonCollisionEntity::WhenCollisionEnter(const Collision& collision) {
    if (_isTrackCollision)
        OnCollisionEnterEvent.Raise(collision);
}

} // namespace framework
