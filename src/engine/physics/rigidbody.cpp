/*
 * Keeps a body's settings in the component and passes them on to the physics world while `_body`
 * is set. Setters store the value first, so one given without a body stays in its field. With a
 * body, the world then refreshes it or, for a velocity, the backend takes the value and the body
 * is woken. Forces and torques only gather in fields here.
 */
#include "engine/physics/rigidbody.h"

#include "engine/assets/node.h"
#include "engine/core/context.h"
#include "engine/physics/physics_backend.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

physics_backend::Vec3 ToBackend(Vector3 v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBackend(physics_backend::Vec3 v) {
    return {v.x, v.y, v.z};
}

} // namespace

void Rigidbody::Validate() const {
    // Written as a negation so that NaN fails too; zero passes.
    if (!(_mass >= 0))
        throw ContentError("the mass cannot be negative");
}

void Rigidbody::SetMass(float mass) {
    // Throws before the store, so a refused mass leaves the old one in place.
    if (!(mass >= 0))
        throw std::invalid_argument("a mass cannot be negative");
    _mass = mass;
    if (_body)
        Service<PhysicsWorld>().RefreshBody(*_body);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_body)
        Service<PhysicsWorld>().RefreshBody(*_body);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // The exchange stores the flag even without a body; repeating the same value causes no
    // refresh.
    if (std::exchange(_isKinematic, isKinematic) != isKinematic && _body)
        Service<PhysicsWorld>().RefreshBody(*_body);
}

void Rigidbody::SetDetectCollisions(bool detectCollisions) {
    if (std::exchange(_detectCollisions, detectCollisions) != detectCollisions && _body)
        Service<PhysicsWorld>().RefreshBody(*_body);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    if (_body)
        Service<PhysicsWorld>().RefreshBody(*_body);
}

Vector3 Rigidbody::Velocity() const {
    // With a body the backend's current value counts, not the one last set here.
    return _body ? FromBackend(PhysicsWorld::BackendBody(*_body).Velocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    if (_body) {
        PhysicsWorld::BackendBody(*_body).SetVelocity(ToBackend(velocity));
        Service<PhysicsWorld>().Wake(*_body);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return _body ? FromBackend(PhysicsWorld::BackendBody(*_body).AngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    _angularVelocity = velocity;
    if (_body) {
        PhysicsWorld::BackendBody(*_body).SetAngularVelocity(ToBackend(velocity));
        Service<PhysicsWorld>().Wake(*_body);
    }
}

void Rigidbody::AddForce(Vector3 force) {
    // Calls add up: 2 and then 3 along x make 5.
    _force += force;
}

void Rigidbody::AddTorque(Vector3 torque) {
    _torque += torque;
}

void Rigidbody::WhenEnabled() {
    Service<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::WhenDisabled() {
    Service<PhysicsWorld>().RemoveBody(*this);
}

} // namespace engine
