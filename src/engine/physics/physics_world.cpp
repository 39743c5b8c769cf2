#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/context.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/frame_loop.h"

namespace engine {

namespace {

/// Points of a pair that lie closer than this count as touching; a resting body hovers around 0.
constexpr float TouchDistance = 0.01f;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

Vector3 AxisFactors(RigidbodyConstraints constraints, RigidbodyConstraints firstAxis) {
    Vector3 factors{1};
    for (int axis = 0; axis < 3; ++axis)
        if (HasFlag(constraints, static_cast<RigidbodyConstraints>(static_cast<int>(firstAxis) << axis)))
            factors[axis] = 0;
    return factors;
}

std::vector<CollisionListener*> ListenersOn(const Collider& collider) {
    std::vector<CollisionListener*> listeners;
    for (const auto& component : collider.GetSceneObject().ComponentList())
        if (auto* listener = dynamic_cast<CollisionListener*>(component.get());
            listener && component->IsActiveAndEnabled())
            listeners.push_back(listener);
    return listeners;
}

template <class Call>
void Tell(const Ref<Collider>& collider, Call call) {
    if (!collider)
        return;
    for (CollisionListener* listener : ListenersOn(*collider))
        Guarded(dynamic_cast<Object*>(listener), [&] { call(*listener); });
}

} // namespace

/// What the world keeps of one body, or of one shape that stands without a body.
struct PhysicsBody {
    Ref<Rigidbody> rigidbody;
    Ref<SceneObject> object;
    bool isStanding = false;
    /// In the order of the compound's children.
    std::vector<Ref<Collider>> colliders;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
    std::unique_ptr<btCollisionObject> bullet;
    bool isInWorld = false;
    /// The pose last written to the object or read from it, to tell when code moved it.
    Vector3 position, scale{1};
    Quaternion rotation;
    Vector3 velocityBefore;

    btRigidBody* Body() const { return btRigidBody::upcast(bullet.get()); }
    bool IsDynamic() const { return rigidbody && !rigidbody->IsKinematic(); }
    bool CanTouch() const { return !colliders.empty() && (!rigidbody || rigidbody->DetectCollisions()); }
    bool IsTrigger() const {
        return !colliders.empty() &&
               std::ranges::all_of(colliders, [](const Ref<Collider>& c) { return c && c->IsTrigger(); });
    }
    Ref<Collider> ColliderAt(int index) const {
        return index >= 0 && index < static_cast<int>(colliders.size()) ? colliders[index]
               : colliders.empty()                                      ? Ref<Collider>()
                                                                        : colliders.front();
    }
};

struct PhysicsWorld::Contact {
    Ref<Collider> first, second;
    std::uint64_t firstSerial = 0, secondSerial = 0;
    bool isTrigger = false;
    Vector3 point, firstVelocity, secondVelocity;

    auto Key() const { return std::pair(firstSerial, secondSerial); }
};

struct PhysicsWorld::Bullet {
    /// Two shapes meet only when both may touch and one of them is on a body.
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            const auto* x =
                static_cast<const PhysicsBody*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
            const auto* y =
                static_cast<const PhysicsBody*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
            return x->CanTouch() && y->CanTouch() && !(x->isStanding && y->isStanding);
        }
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Filter filter;
};

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<Bullet>()) {
    _bullet->world.getPairCache()->setOverlapFilterCallback(&_bullet->filter);
    _bullet->world.setGravity(ToBullet(_gravity));
    ApplySolverSettings();
    Service<FrameLoop>().On(Phase::FixedStep).Add(this, [this] { Simulate(Time::FixedDelta()); });
}

PhysicsWorld::~PhysicsWorld() {
    for (const auto& body : _bodies)
        if (body->isInWorld)
            _bullet->world.removeCollisionObject(body->bullet.get());
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _bullet->world.setGravity(ToBullet(gravity));
    for (const auto& body : _bodies)
        if (body->rigidbody)
            RefreshBody(*body);
}

void PhysicsWorld::SetSolverIterations(int iterations) {
    _solverIterations = std::max(1, iterations);
    ApplySolverSettings();
}

void PhysicsWorld::SetSolverVelocityIterations(int iterations) {
    _solverVelocityIterations = std::max(1, iterations);
    ApplySolverSettings();
}

void PhysicsWorld::ApplySolverSettings() {
    _bullet->world.getSolverInfo().m_numIterations = std::max(_solverIterations, _solverVelocityIterations);
}

int PhysicsWorld::ColliderCount() const {
    return static_cast<int>(_colliders.size());
}

int PhysicsWorld::BodyCount() const {
    return static_cast<int>(std::ranges::count_if(_bodies, [](const auto& body) { return !body->isStanding; }));
}

PhysicsBody& PhysicsWorld::MakeBody(Rigidbody* rigidbody, SceneObject& object) {
    auto body = std::make_unique<PhysicsBody>();
    body->rigidbody = rigidbody;
    body->isStanding = rigidbody == nullptr;
    body->object = &object;
    if (rigidbody) {
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody->Mass(), nullptr, body->compound.get());
        auto bullet = std::make_unique<btRigidBody>(info);
        bullet->setLinearVelocity(ToBullet(rigidbody->_velocity));
        bullet->setAngularVelocity(ToBullet(rigidbody->_angularVelocity));
        body->bullet = std::move(bullet);
    } else {
        body->bullet = std::make_unique<btCollisionObject>();
        body->bullet->setCollisionShape(body->compound.get());
    }
    body->bullet->setUserPointer(body.get());
    body->position = object.Position();
    body->rotation = object.Rotation();
    body->scale = object.Scale();
    body->bullet->setWorldTransform(btTransform(ToBullet(body->rotation), ToBullet(body->position)));
    body->bullet->setInterpolationWorldTransform(body->bullet->getWorldTransform());
    body->compound->setLocalScaling(ToBullet(body->scale));
    return *_bodies.emplace_back(std::move(body));
}

void PhysicsWorld::DropBody(PhysicsBody& body) {
    if (body.isInWorld)
        _bullet->world.removeCollisionObject(body.bullet.get());
    if (Rigidbody* rigidbody = body.rigidbody.Get(); rigidbody && rigidbody->_body == &body) {
        rigidbody->_velocity = FromBullet(body.Body()->getLinearVelocity());
        rigidbody->_angularVelocity = FromBullet(body.Body()->getAngularVelocity());
        rigidbody->_body = nullptr;
    }
    std::erase_if(_bodies, [&](const auto& entry) { return entry.get() == &body; });
}

void PhysicsWorld::Rebuild(PhysicsBody& body) {
    if (body.isInWorld)
        _bullet->world.removeCollisionObject(body.bullet.get());
    body.isInWorld = false;
    std::erase_if(body.colliders, [](const Ref<Collider>& collider) { return !collider; });
    while (body.compound->getNumChildShapes() > 0)
        body.compound->removeChildShapeByIndex(body.compound->getNumChildShapes() - 1);
    body.shapes.clear();
    body.compound->setLocalScaling(btVector3(1, 1, 1));
    for (const Ref<Collider>& collider : body.colliders) {
        const Collider::Shape shape = collider->GetShape();
        std::unique_ptr<btCollisionShape>& made = body.shapes.emplace_back();
        if (shape.kind == Collider::Shape::Kind::Box)
            made = std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfExtents, Vector3(1e-4f))));
        else
            made = std::make_unique<btSphereShape>(std::max(shape.radius, 1e-4f));
        body.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(collider->Center())),
                                     made.get());
    }
    body.compound->setLocalScaling(ToBullet(body.scale));
    RefreshBody(body);
}

void PhysicsWorld::RefreshBody(PhysicsBody& body) {
    btCollisionWorld& world = _bullet->world;
    if (body.isInWorld)
        world.removeCollisionObject(body.bullet.get());
    int flags = body.bullet->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body.IsTrigger())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (btRigidBody* bullet = body.Body()) {
        const Rigidbody& rigidbody = *body.rigidbody;
        if (rigidbody.IsKinematic()) {
            bullet->setMassProps(0, btVector3(0, 0, 0));
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            bullet->setActivationState(DISABLE_DEACTIVATION);
        } else {
            btVector3 inertia(0, 0, 0);
            if (body.compound->getNumChildShapes() > 0)
                body.compound->calculateLocalInertia(rigidbody.Mass(), inertia);
            bullet->setMassProps(rigidbody.Mass(), inertia);
            bullet->forceActivationState(ACTIVE_TAG);
        }
        bullet->setCollisionFlags(flags);
        bullet->setFlags(bullet->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bullet->setLinearFactor(ToBullet(AxisFactors(rigidbody.Constraints(), RigidbodyConstraints::FreezePositionX)));
        bullet->setAngularFactor(ToBullet(AxisFactors(rigidbody.Constraints(), RigidbodyConstraints::FreezeRotationX)));
        bullet->updateInertiaTensor();
        _bullet->world.addRigidBody(bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        bullet->setGravity(rigidbody.UseGravity() && !rigidbody.IsKinematic() ? ToBullet(_gravity)
                                                                              : btVector3(0, 0, 0));
    } else {
        body.bullet->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(body.bullet.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    body.isInWorld = true;
}

btRigidBody* PhysicsWorld::BulletBody(PhysicsBody& body) {
    return body.Body();
}

void PhysicsWorld::Wake(PhysicsBody& body) {
    if (body.IsDynamic())
        body.bullet->activate(true);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider._serial == 0)
        collider._serial = _nextSerial++;
    _colliders.emplace_back(&collider);
    Rigidbody* rigidbody = collider.GetComponent<Rigidbody>().Get();
    PhysicsBody* body =
        rigidbody && rigidbody->_body ? rigidbody->_body : &MakeBody(nullptr, collider.GetSceneObject());
    body->colliders.emplace_back(&collider);
    collider._body = body;
    Rebuild(*body);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    std::erase(_colliders, Ref(&collider));
    PhysicsBody* body = std::exchange(collider._body, nullptr);
    if (!body)
        return;
    EndContactsOf(collider);
    std::erase(body->colliders, Ref(&collider));
    if (body->isStanding)
        DropBody(*body);
    else
        Rebuild(*body);
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    if (collider._body)
        Rebuild(*collider._body);
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    PhysicsBody& body = MakeBody(&rigidbody, rigidbody.GetSceneObject());
    rigidbody._body = &body;
    // Shapes that stood on their own become this body's, in the order they were enabled.
    for (const Ref<Collider>& collider : std::vector(_colliders))
        if (collider && &collider->GetSceneObject() == &rigidbody.GetSceneObject() && collider->_body &&
            collider->_body->isStanding) {
            PhysicsBody* standing = std::exchange(collider->_body, &body);
            standing->colliders.clear();
            DropBody(*standing);
            body.colliders.emplace_back(collider);
        }
    Rebuild(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    PhysicsBody* body = rigidbody._body;
    if (!body)
        return;
    std::vector<Ref<Collider>> colliders = body->colliders;
    for (const Ref<Collider>& collider : colliders)
        if (collider)
            EndContactsOf(*collider);
    for (const Ref<Collider>& collider : colliders)
        if (collider)
            collider->_body = nullptr;
    body->colliders.clear();
    DropBody(*body);
    // What stays enabled stands where the body left it.
    for (const Ref<Collider>& collider : colliders)
        if (collider && collider->IsActiveAndEnabled()) {
            PhysicsBody& standing = MakeBody(nullptr, collider->GetSceneObject());
            standing.colliders.emplace_back(collider);
            collider->_body = &standing;
            Rebuild(standing);
        }
}

void PhysicsWorld::PushPoses() {
    for (size_t i = 0; i < _bodies.size();) {
        PhysicsBody& body = *_bodies[i];
        if (!body.object || (!body.isStanding && !body.rigidbody)) {
            body.colliders.clear();
            DropBody(body);
            continue;
        }
        ++i;
        if (std::ranges::any_of(body.colliders, [](const Ref<Collider>& collider) { return !collider; }))
            Rebuild(body);
        const SceneObject& object = *body.object;
        const Vector3 scale = object.Scale();
        if (scale != body.scale) {
            body.scale = scale;
            body.compound->setLocalScaling(ToBullet(scale));
            if (body.rigidbody)
                RefreshBody(body);
        }
        const Vector3 position = object.Position();
        const Quaternion rotation = object.Rotation();
        if (position != body.position || rotation != body.rotation) {
            body.position = position;
            body.rotation = rotation;
            body.bullet->setWorldTransform(btTransform(ToBullet(rotation), ToBullet(position)));
            body.bullet->setInterpolationWorldTransform(body.bullet->getWorldTransform());
            Wake(body);
            _bullet->world.updateSingleAabb(body.bullet.get());
        }
        if (btRigidBody* bullet = body.Body(); bullet && body.IsDynamic()) {
            Rigidbody& rigidbody = *body.rigidbody;
            if (rigidbody._force != Vector3() || rigidbody._torque != Vector3()) {
                bullet->applyCentralForce(ToBullet(std::exchange(rigidbody._force, {})));
                bullet->applyTorque(ToBullet(std::exchange(rigidbody._torque, {})));
                bullet->activate(true);
            }
            // What the constraints hold is not moved by a velocity that code set either.
            bullet->setLinearVelocity(bullet->getLinearVelocity() * bullet->getLinearFactor());
            bullet->setAngularVelocity(bullet->getAngularVelocity() * bullet->getAngularFactor());
            body.velocityBefore = FromBullet(bullet->getLinearVelocity());
        } else {
            body.velocityBefore = {};
        }
    }
}

void PhysicsWorld::PullPoses() {
    for (const auto& entry : _bodies) {
        PhysicsBody& body = *entry;
        btRigidBody* bullet = body.Body();
        if (!bullet || !body.IsDynamic() || !body.object)
            continue;
        const float maxSpin = body.rigidbody->MaxAngularVelocity();
        const btVector3 spin = bullet->getAngularVelocity();
        if (spin.length() > maxSpin)
            bullet->setAngularVelocity(spin / spin.length() * maxSpin);
        const btTransform& pose = bullet->getWorldTransform();
        SceneObject& object = *body.object;
        object.SetPosition(FromBullet(pose.getOrigin()));
        object.SetRotation(FromBullet(pose.getRotation()));
        // Read back, so that rounding in the parent's space does not look like a move by code.
        body.position = object.Position();
        body.rotation = object.Rotation();
    }
}

void PhysicsWorld::Simulate(float seconds) {
    if (_bodies.empty() && _contacts.empty())
        return;
    PushPoses();
    if (seconds > 0)
        _bullet->world.stepSimulation(seconds, 0);
    PullPoses();
    FindContacts();
}

void PhysicsWorld::FindContacts() {
    _found.clear();
    btDispatcher& dispatcher = _bullet->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const auto* a = static_cast<const PhysicsBody*>(manifold.getBody0()->getUserPointer());
        const auto* b = static_cast<const PhysicsBody*>(manifold.getBody1()->getUserPointer());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > TouchDistance)
                continue;
            Contact contact{a->ColliderAt(point.m_index0), b->ColliderAt(point.m_index1)};
            if (!contact.first || !contact.second)
                continue;
            contact.firstVelocity = a->velocityBefore;
            contact.secondVelocity = b->velocityBefore;
            contact.point = FromBullet(point.getPositionWorldOnA());
            if (contact.first->Serial() > contact.second->Serial()) {
                std::swap(contact.first, contact.second);
                std::swap(contact.firstVelocity, contact.secondVelocity);
            }
            contact.firstSerial = contact.first->Serial();
            contact.secondSerial = contact.second->Serial();
            contact.isTrigger = contact.first->IsTrigger() || contact.second->IsTrigger();
            _found.push_back(contact);
        }
    }
    std::ranges::stable_sort(_found, {}, &Contact::Key);
    const auto [end, last] = std::ranges::unique(_found, {}, &Contact::Key);
    _found.erase(end, last);

    // What began and what ended, told only once the list stands, since a listener may change the world.
    std::vector<Contact> ended, begun;
    std::ranges::set_difference(_contacts, _found, std::back_inserter(ended), {}, &Contact::Key, &Contact::Key);
    std::ranges::set_difference(_found, _contacts, std::back_inserter(begun), {}, &Contact::Key, &Contact::Key);
    std::swap(_contacts, _found);
    TellExits(ended);
    auto isLive = [this](const Contact& contact) {
        return std::ranges::binary_search(_contacts, contact.Key(), {}, &Contact::Key);
    };
    for (const Contact& contact : begun) {
        if (!isLive(contact))
            continue;
        if (contact.isTrigger) {
            Tell(contact.first, [&](CollisionListener& listener) {
                if (contact.second && isLive(contact))
                    listener.WhenTriggerEnter(*contact.second);
            });
            Tell(contact.second, [&](CollisionListener& listener) {
                if (contact.first && isLive(contact))
                    listener.WhenTriggerEnter(*contact.first);
            });
            continue;
        }
        const Collision seenByFirst{contact.second, contact.second ? contact.second->AttachedRigidbody() : nullptr,
                                    contact.firstVelocity - contact.secondVelocity, contact.point};
        Tell(contact.first, [&](CollisionListener& listener) {
            if (isLive(contact))
                listener.WhenCollisionEnter(seenByFirst);
        });
        const Collision seenBySecond{contact.first, contact.first ? contact.first->AttachedRigidbody() : nullptr,
                                     contact.secondVelocity - contact.firstVelocity, contact.point};
        Tell(contact.second, [&](CollisionListener& listener) {
            if (isLive(contact))
                listener.WhenCollisionEnter(seenBySecond);
        });
    }
}

void PhysicsWorld::TellExits(const std::vector<Contact>& ended) {
    for (const Contact& contact : ended)
        if (contact.isTrigger) {
            Tell(contact.first, [&](CollisionListener& listener) {
                if (contact.second)
                    listener.WhenTriggerExit(*contact.second);
            });
            Tell(contact.second, [&](CollisionListener& listener) {
                if (contact.first)
                    listener.WhenTriggerExit(*contact.first);
            });
        }
}

void PhysicsWorld::EndContactsOf(const Collider& collider) {
    std::vector<Contact> ended;
    std::erase_if(_contacts, [&](const Contact& contact) {
        const bool isOfIt = contact.first.Get() == &collider || contact.second.Get() == &collider;
        if (isOfIt)
            ended.push_back(contact);
        return isOfIt;
    });
    TellExits(ended);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, Layer layers) {
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider>& collider : _colliders) {
        if (!collider || !HasFlag(layers, collider->GetSceneObject().GetLayer()))
            continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance))
            nearest = RaycastHit{collider, ray.origin + ray.direction * *distance, *distance};
    }
    return nearest;
}

} // namespace engine
