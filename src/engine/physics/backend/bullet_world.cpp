// The physics world on the rigid-body library. It is built as a module of its own and sees nothing of the engine but
// the interface that the engine's world speaks.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/physics_backend.h"

namespace engine::physics_backend {

namespace {

btVector3 ToLibrary(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromLibrary(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btQuaternion ToLibrary(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

Quat FromLibrary(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Owns the collision object and its shapes. Whether it has mass is fixed at construction: with
// mass it is a rigid body, without it a bare collision object, on which velocities read as zero
// and setting them does nothing.
class LibraryBody final : public Body {
public:
    LibraryBody(void* owner, bool hasMass, float mass, Vec3 velocity, Vec3 angularVelocity, Vec3 position,
                Quat rotation, Vec3 scale) {
        if (hasMass) {
            // There is no motion state, so the world transform is the one place that holds the
            // pose.
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &_compound);
            auto rigid = std::make_unique<btRigidBody>(info);
            rigid->setLinearVelocity(ToLibrary(velocity));
            rigid->setAngularVelocity(ToLibrary(angularVelocity));
            _object = std::move(rigid);
        } else {
            _object = std::make_unique<btCollisionObject>();
            _object->setCollisionShape(&_compound);
        }
        _object->setUserPointer(owner);
        _object->setWorldTransform(btTransform(ToLibrary(rotation), ToLibrary(position)));
        _object->setInterpolationWorldTransform(_object->getWorldTransform());
        _compound.setLocalScaling(ToLibrary(scale));
    }

    btCollisionObject& Object() { return *_object; }
    // upcast gives null for an object that is not a rigid body; the methods below rely on that.
    btRigidBody* Rigid() const { return btRigidBody::upcast(_object.get()); }
    btCompoundShape& Compound() { return _compound; }

    void SetShapes(const Shape* shapes, int count, Vec3 scale) override {
        // The compound holds bare pointers to the children, so they must leave it before `_shapes`
        // destroys them.
        while (_compound.getNumChildShapes() > 0)
            _compound.removeChildShapeByIndex(_compound.getNumChildShapes() - 1);
        _shapes.clear();
        // A compound rescales its children by the ratio of new scale to old, and adding a child
        // does not scale it. Starting from 1 makes the last line apply the full scale: under scale
        // 2, a centre at 1 ends at 2. With the old 2 still set, the ratio would be 1 and the child
        // would stay unscaled.
        _compound.setLocalScaling(btVector3(1, 1, 1));
        for (int i = 0; i < count; ++i) {
            const Shape& shape = shapes[i];
            std::unique_ptr<btCollisionShape>& made = _shapes.emplace_back();
            if (shape.kind == Shape::Kind::Box)
                made = std::make_unique<btBoxShape>(ToLibrary(shape.halfExtents));
            else
                made = std::make_unique<btSphereShape>(shape.radius);
            _compound.addChildShape(btTransform(btQuaternion::getIdentity(), ToLibrary(shape.center)), made.get());
        }
        _compound.setLocalScaling(ToLibrary(scale));
    }

    void SetScale(Vec3 scale) override { _compound.setLocalScaling(ToLibrary(scale)); }

    void SetPose(Vec3 position, Quat rotation) override {
        // Both transforms move together. The library derives a kinematic body's velocity from the
        // gap between them, and would otherwise take the jump for speed.
        _object->setWorldTransform(btTransform(ToLibrary(rotation), ToLibrary(position)));
        _object->setInterpolationWorldTransform(_object->getWorldTransform());
    }

    Vec3 Position() const override { return FromLibrary(_object->getWorldTransform().getOrigin()); }
    Quat Rotation() const override { return FromLibrary(_object->getWorldTransform().getRotation()); }

    Vec3 Velocity() const override { return Rigid() ? FromLibrary(Rigid()->getLinearVelocity()) : Vec3(); }
    void SetVelocity(Vec3 velocity) override {
        if (btRigidBody* rigid = Rigid())
            rigid->setLinearVelocity(ToLibrary(velocity));
    }
    Vec3 AngularVelocity() const override { return Rigid() ? FromLibrary(Rigid()->getAngularVelocity()) : Vec3(); }
    void SetAngularVelocity(Vec3 velocity) override {
        if (btRigidBody* rigid = Rigid())
            rigid->setAngularVelocity(ToLibrary(velocity));
    }

    void LimitSpin(float radiansPerSecond) override {
        btRigidBody* rigid = Rigid();
        if (!rigid)
            return;
        const btVector3 spin = rigid->getAngularVelocity();
        // Shortens the vector but keeps its axis: (0, 6, 8) has length 10 and under a limit of 5
        // becomes (0, 3, 4).
        if (spin.length() > radiansPerSecond)
            rigid->setAngularVelocity(spin / spin.length() * radiansPerSecond);
    }

    void HoldToFactors() override {
        if (btRigidBody* rigid = Rigid()) {
            // The product is taken per component, so a factor of 0 clears the motion on that axis:
            // (3, 4, 0) with (1, 0, 1) leaves (3, 0, 0).
            rigid->setLinearVelocity(rigid->getLinearVelocity() * rigid->getLinearFactor());
            rigid->setAngularVelocity(rigid->getAngularVelocity() * rigid->getAngularFactor());
        }
    }

    void Push(Vec3 force, Vec3 torque) override {
        if (btRigidBody* rigid = Rigid()) {
            rigid->applyCentralForce(ToLibrary(force));
            rigid->applyTorque(ToLibrary(torque));
            // A sleeping body is not integrated, so the force would have no effect without this.
            rigid->activate(true);
        }
    }

    void Wake() override { _object->activate(true); }

private:
    // The order matters: members are destroyed from the last up, so the object goes before the
    // compound it points to, and the compound before its children.
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    btCompoundShape _compound;
    std::unique_ptr<btCollisionObject> _object;
};

// The cast is unchecked; the body must have come from MakeBody.
LibraryBody& Of(Body& body) {
    return static_cast<LibraryBody&>(body);
}

class LibraryWorld final : public World {
public:
    explicit LibraryWorld(const PairFilter& filter) : _filter(filter) {
        // The pair cache keeps this pointer, and Filter keeps a reference to the caller's
        // PairFilter, which must therefore outlive the world.
        _world.getPairCache()->setOverlapFilterCallback(&_filter);
    }

    Body* MakeBody(void* owner, bool hasMass, float mass, Vec3 velocity, Vec3 angularVelocity, Vec3 position,
                   Quat rotation, Vec3 scale) override {
        // The body is not simulated until AddStanding or AddMoving. The world does not own it, so
        // the caller must Remove it before destroying it.
        return new LibraryBody(owner, hasMass, mass, velocity, angularVelocity, position, rotation, scale);
    }

    void AddStanding(Body& body, bool isTrigger) override {
        btCollisionObject& object = Of(body).Object();
        object.setCollisionFlags(FlagsOf(object, isTrigger) | btCollisionObject::CF_STATIC_OBJECT);
        // With an overlap callback set, the library no longer compares group and mask, so these
        // values do not decide which bodies meet.
        _world.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }

    void AddMoving(Body& body, const Motion& motion) override {
        LibraryBody& made = Of(body);
        // Needs a body made with mass; for any other, Rigid() is null.
        btRigidBody& rigid = *made.Rigid();
        int flags = FlagsOf(rigid, motion.isTrigger);
        if (motion.isKinematic) {
            rigid.setMassProps(0, btVector3(0, 0, 0));
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            // Such a body is moved from outside by SetPose, so it must not fall asleep.
            rigid.setActivationState(DISABLE_DEACTIVATION);
        } else {
            btVector3 inertia(0, 0, 0);
            // An empty compound has no extent to compute an inertia from. The inertia stays zero,
            // which the library treats as infinite, so torque does not turn the body.
            if (made.Compound().getNumChildShapes() > 0)
                made.Compound().calculateLocalInertia(motion.mass, inertia);
            rigid.setMassProps(motion.mass, inertia);
            // Forced because setActivationState does not leave DISABLE_DEACTIVATION, which the
            // body still has if it was kinematic before.
            rigid.forceActivationState(ACTIVE_TAG);
        }
        // Comes after setMassProps, which changes the static flag itself according to the mass.
        rigid.setCollisionFlags(flags);
        // Keeps addRigidBody and later SetGravity calls from replacing the body's own gravity with
        // the world's.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setLinearFactor(ToLibrary(motion.linearFactor));
        rigid.setAngularFactor(ToLibrary(motion.angularFactor));
        // setMassProps changes only the local inertia; this carries it into world space for the
        // current rotation.
        rigid.updateInertiaTensor();
        _world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // The library stores gravity as a force worked out from the mass, so the mass must be set
        // first.
        rigid.setGravity(ToLibrary(motion.gravity));
    }

    // The dynamics world recognises rigid bodies here, so one call removes both kinds.
    void Remove(Body& body) override { _world.removeCollisionObject(&Of(body).Object()); }

    // Setting a pose, scale or shapes does not touch the broadphase; this refits the body's box
    // there.
    void UpdateBounds(Body& body) override { _world.updateSingleAabb(&Of(body).Object()); }

    void SetGravity(Vec3 gravity) override { _world.setGravity(ToLibrary(gravity)); }

    void SetSolverIterations(int iterations) override { _world.getSolverInfo().m_numIterations = iterations; }

    // With zero sub-steps the library takes `seconds` as one step, instead of cutting it into
    // fixed steps of its own.
    void Step(float seconds) override { _world.stepSimulation(seconds, 0); }

    void ReadContacts(ContactReader& reader) const override {
        btDispatcher& dispatcher = const_cast<btCollisionDispatcher&>(_dispatcher);
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                // The indices are those of the children within each compound, hence positions in
                // the array given to SetShapes. The distance can be positive, since the library
                // keeps points that are close but not touching. Triggers are reported too: their
                // flag only stops the response.
                reader.Read({manifold.getBody0()->getUserPointer(), manifold.getBody1()->getUserPointer(),
                             point.m_index0, point.m_index1, point.getDistance(),
                             FromLibrary(point.getPositionWorldOnA())});
            }
        }
    }

private:
    /// Two bodies are tested only when the program lets them meet.
    struct Filter : btOverlapFilterCallback {
        explicit Filter(const PairFilter& filter) : filter(filter) {}
        // Asked when a pair is about to be added, not on every step, so a changed answer does not
        // affect pairs that already overlap.
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            return filter.MayMeet(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer(),
                                  static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
        }
        const PairFilter& filter;
    };

    static int FlagsOf(const btCollisionObject& object, bool isTrigger) {
        // Clears the three role flags first, so a body added again in another role keeps nothing
        // of the old one; other flags survive.
        int flags = object.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (isTrigger)
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        return flags;
    }

    // Each part is built from those above it, and reverse destruction takes the world down before
    // what it uses.
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    Filter _filter;
};

} // namespace

} // namespace engine::physics_backend

// C linkage leaves the name unmangled, so the function can be looked up by it. The caller owns the
// world returned.
extern "C" __attribute__((visibility("default"))) engine::physics_backend::World*
MakePhysicsBackendWorld(const engine::physics_backend::PairFilter& filter) {
    return new engine::physics_backend::LibraryWorld(filter);
}
