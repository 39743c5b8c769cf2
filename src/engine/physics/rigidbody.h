// A body that the physics world moves: it falls, is pushed, and bounces off other shapes.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// The axes along and about which a body may not move. Holding it in the picture plane is FreezePositionZ,
/// FreezeRotationX and FreezeRotationY.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};
BOOST_DESCRIBE_ENUM(RigidbodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX,
                    FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation, FreezeAll)
void EnableFlags(RigidbodyConstraints);

/// Its shapes are the colliders on its own object. The world writes its pose to the object after every step; a pose
/// that code sets on the object moves the body there. A kinematic body is moved only by code, and pushes others.
class Rigidbody : public Component {
public:
    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    /// Off, the body moves on but passes through everything.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detectCollisions);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    /// In units a second, in the world.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// In radians a second, about the world's axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    /// The angular velocity is cut down to this after every step.
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = radiansPerSecond; }

    /// Pushes during the next step only: a force in newtons, a torque in newton metres.
    void AddForce(Vector3 force);
    void AddTorque(Vector3 torque);

    void Validate() const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class PhysicsWorld;

    float _mass = 1;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _detectCollisions = true;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    float _maxAngularVelocity = 7;
    Vector3 _velocity, _angularVelocity;
    Vector3 _force, _torque;
    PhysicsBody* _body = nullptr;

    BOOST_DESCRIBE_CLASS(Rigidbody, (Component), (), (),
                         (_mass, _useGravity, _isKinematic, _detectCollisions, _constraints, _maxAngularVelocity,
                          _velocity, _angularVelocity))
};

} // namespace engine
