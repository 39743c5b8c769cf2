// The one world of solid shapes and moving bodies, reached as `Service<PhysicsWorld>()`. It steps inside the frame's
// fixed steps, after the components' fixed updates, and starts empty with every application.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/render/camera.h"

namespace engine {

namespace physics_backend {
class Body;
class World;
} // namespace physics_backend

struct RaycastHit;
struct PhysicsBody;

class PhysicsWorld : public Object {
public:
    static constexpr Vector3 DefaultGravity{0, -9.81f, 0};

    PhysicsWorld();
    ~PhysicsWorld() override;

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);
    /// Passes of the contact solver in each step; more make stacks steadier and cost more.
    int SolverIterations() const { return _solverIterations; }
    void SetSolverIterations(int iterations);
    /// The solver settles velocities and positions in the same passes, so this raises their number when it is the
    /// larger of the two.
    int SolverVelocityIterations() const { return _solverVelocityIterations; }
    void SetSolverVelocityIterations(int iterations);

    /// Moves the bodies on by `seconds` and tells of the contacts that began and ended. The frame calls it.
    void Simulate(float seconds);

    /// Shapes and bodies in the world now, for tests and tools.
    int ColliderCount() const;
    int BodyCount() const;

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, Layer layers);

private:
    friend class Collider;
    friend class Rigidbody;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RefreshCollider(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    /// After the kinematic flag, the mass, the constraints or the collision switch changed.
    void RefreshBody(PhysicsBody& body);
    void Wake(PhysicsBody& body);
    static physics_backend::Body& BackendBody(PhysicsBody& body);

    PhysicsBody& MakeBody(Rigidbody* rigidbody, SceneObject& object);
    void DropBody(PhysicsBody& body);
    void Rebuild(PhysicsBody& body);
    void PushPoses();
    void PullPoses();
    void FindContacts();
    void EndContactsOf(const Collider& collider);
    struct Contact;
    void TellExits(const std::vector<Contact>& ended);
    void ApplySolverSettings();

    /// Made from the physics module, which the first world opens.
    std::unique_ptr<physics_backend::World> _backend;
    std::vector<std::unique_ptr<PhysicsBody>> _bodies;
    /// In the order they were enabled: ties of rays go to the earlier.
    std::vector<Ref<Collider>> _colliders;
    std::vector<Contact> _contacts, _found;
    Vector3 _gravity = DefaultGravity;
    int _solverIterations = 6, _solverVelocityIterations = 1;
    std::uint64_t _nextSerial = 1;
};

} // namespace engine
