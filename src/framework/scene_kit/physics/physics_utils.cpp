/*
 * Sets the physics step length and solver counts from one record, and switches the collisions of a
 * body and a collider together.
 */
#include "framework/scene_kit/physics/physics_utils.h"

#include "engine/physics/physics_world.h"

namespace framework {

void PhysicsUtils::Apply(PhysicsSetupInfo& info) {
    PhysicsWorld& world = Service<PhysicsWorld>();
    // The value found is written back into `info`, so applying the same record later sets what was
    // current the first time. Zero is taken as given.
    if (info.FixedTimeStep < 0)
        info.FixedTimeStep = Time::FixedDelta();
    if (info.DefaultSolverIterations < 0)
        info.DefaultSolverIterations = world.SolverIterations();
    if (info.DefaultSolverVelocityIterations < 0)
        info.DefaultSolverVelocityIterations = world.SolverVelocityIterations();
    world.SetSolverIterations(info.DefaultSolverIterations);
    world.SetSolverVelocityIterations(info.DefaultSolverVelocityIterations);
    Time::SetFixedDelta(info.FixedTimeStep);
}

void PhysicsUtils::SwitchCollisionActivity(bool isActive, Rigidbody* rigidbody, Collider* collider) {
    // Either pointer may be null. Switching on makes the body dynamic even if it was kinematic
    // before.
    if (rigidbody) {
        rigidbody->SetIsKinematic(!isActive);
        rigidbody->SetDetectCollisions(isActive);
    }
    if (collider)
        collider->SetEnabled(isActive);
}

} // namespace framework
