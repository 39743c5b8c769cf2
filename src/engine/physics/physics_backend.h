// What the physics world asks of the library that simulates it. That library lives in a module of its own, opened the
// first time a world is made, so that a program which never simulates anything neither loads nor maps it. Only plain
// data and pure virtual classes cross between the two: the module needs no symbol of the program.
#pragma once

#include <filesystem>

namespace engine::physics_backend {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
};

struct Shape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vec3 halfExtents;
    float radius = 0;
    /// In the body's own space.
    Vec3 center;
};

/// How a body with mass takes part, given each time it is put back in the world.
struct Motion {
    bool isTrigger = false;
    bool isKinematic = false;
    float mass = 1;
    /// 0 on an axis that the body may not move along, or turn about.
    Vec3 linearFactor{1, 1, 1}, angularFactor{1, 1, 1};
    Vec3 gravity;
};

/// One point of a pair of bodies that the last step found near each other.
struct ContactPoint {
    void* firstOwner = nullptr;
    void* secondOwner = nullptr;
    /// Which shape of each body, in the order they were given.
    int firstShape = 0, secondShape = 0;
    /// Below 0 when the shapes overlap.
    float distance = 0;
    /// In the world, on the first body.
    Vec3 point;
};

/// The program's say over which pairs of bodies are tested at all, by the owners given when they were made.
class PairFilter {
public:
    virtual bool MayMeet(void* firstOwner, void* secondOwner) const = 0;

protected:
    ~PairFilter() = default;
};

class ContactReader {
public:
    virtual void Read(const ContactPoint& point) = 0;

protected:
    ~ContactReader() = default;
};

/// A body with mass, or shapes that stand where they are put.
class Body {
public:
    virtual ~Body() = default;

    /// Replaces the shapes, then scales them all by `scale`.
    virtual void SetShapes(const Shape* shapes, int count, Vec3 scale) = 0;
    virtual void SetScale(Vec3 scale) = 0;
    virtual void SetPose(Vec3 position, Quat rotation) = 0;
    virtual Vec3 Position() const = 0;
    virtual Quat Rotation() const = 0;

    /// Velocities are those of a body with mass; shapes that stand have none.
    virtual Vec3 Velocity() const = 0;
    virtual void SetVelocity(Vec3 velocity) = 0;
    virtual Vec3 AngularVelocity() const = 0;
    virtual void SetAngularVelocity(Vec3 velocity) = 0;
    /// Cuts the angular velocity down to `radiansPerSecond`.
    virtual void LimitSpin(float radiansPerSecond) = 0;
    /// Removes from both velocities what the axis factors hold.
    virtual void HoldToFactors() = 0;
    /// A force and a torque for the next step, which also wake the body.
    virtual void Push(Vec3 force, Vec3 torque) = 0;
    virtual void Wake() = 0;
};

class World {
public:
    virtual ~World() = default;

    /// A body at rest out of the world, owned by the caller; `owner` comes back in contacts and to the filter.
    virtual Body* MakeBody(void* owner, bool hasMass, float mass, Vec3 velocity, Vec3 angularVelocity, Vec3 position,
                           Quat rotation, Vec3 scale) = 0;
    /// Puts shapes that stand in the world.
    virtual void AddStanding(Body& body, bool isTrigger) = 0;
    /// Puts a body with mass in the world.
    virtual void AddMoving(Body& body, const Motion& motion) = 0;
    virtual void Remove(Body& body) = 0;
    /// After a body in the world was put somewhere else.
    virtual void UpdateBounds(Body& body) = 0;

    virtual void SetGravity(Vec3 gravity) = 0;
    virtual void SetSolverIterations(int iterations) = 0;
    virtual void Step(float seconds) = 0;
    /// Every contact point of the last step, pair by pair.
    virtual void ReadContacts(ContactReader& reader) const = 0;
};

/// The module's only entry: a new world, owned by the caller, that asks `filter` about pairs.
using MakeWorldFunction = World* (*)(const PairFilter& filter);
inline constexpr const char* MakeWorldSymbol = "MakePhysicsBackendWorld";
inline constexpr const char* ModuleFileName = "engine_physics_backend.so";

/// Opens the module in `folder` and finds its entry; throws std::runtime_error, naming the file, when it cannot.
MakeWorldFunction OpenModule(const std::filesystem::path& folder);
/// The entry of the module beside the running program, opened at the first call only.
MakeWorldFunction Module();
/// How often the module beside the program has been opened: once at most.
int ModuleOpenings();

} // namespace engine::physics_backend
