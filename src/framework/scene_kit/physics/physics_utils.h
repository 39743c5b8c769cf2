// The physics step's settings, and switching a body's collisions on and off.
#pragma once

#include "engine/physics/rigidbody.h"
#include "framework/framework.h"

namespace framework {

/// A field below 0 stands for the value that the world has at the moment it is applied.
struct PhysicsSetupInfo {
    float FixedTimeStep = -1;
    int DefaultSolverIterations = -1;
    int DefaultSolverVelocityIterations = -1;

    static PhysicsSetupInfo Optimized() { return {0.05f, 2, 1}; }
    static PhysicsSetupInfo Default() { return {0.02f, 6, 1}; }

    BOOST_DESCRIBE_CLASS(PhysicsSetupInfo, (),
                         (FixedTimeStep, DefaultSolverIterations, DefaultSolverVelocityIterations), (), ())
};

namespace PhysicsUtils {

/// Fills in the fields below 0 with the world's values, and then sets the world's from all three.
void Apply(PhysicsSetupInfo& info);
/// Off, the body is kinematic, and neither it nor the collider takes part in collisions.
void SwitchCollisionActivity(bool isActive, Rigidbody* rigidbody, Collider* collider);

} // namespace PhysicsUtils

} // namespace framework
