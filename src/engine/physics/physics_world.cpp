/*
 * Mirrors enabled colliders and rigidbodies as backend bodies and runs them at each fixed step.
 * Adding and removing components makes, fills and drops PhysicsBody records, which link the scene
 * to the backend. Simulate then writes changed poses and forces to the backend, steps it, reads
 * back the poses of dynamic bodies and compares the touching pairs with those of the step before
 * to tell listeners what began and ended. Listeners run in the middle of this and may change the
 * world, so the contact lists are settled before anyone is told.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/context.h"
#include "engine/core/time.h"
#include "engine/physics/physics_backend.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/frame_loop.h"

namespace engine {

namespace {

/// Points of a pair that lie closer than this count as touching; a resting body hovers around 0.
constexpr float TouchDistance = 0.01f;

physics_backend::Vec3 ToBackend(Vector3 v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBackend(physics_backend::Vec3 v) {
    return {v.x, v.y, v.z};
}

physics_backend::Quat ToBackend(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

// Quaternion takes w first, while the backend's Quat keeps it last.
Quaternion FromBackend(physics_backend::Quat q) {
    return {q.w, q.x, q.y, q.z};
}

// Relies on the flags for y and z being the next two bits above the one for x. Starting from
// FreezePositionX, axis 2 tests the bit two places up; if only that one is set, the result is (1,
// 1, 0).
Vector3 AxisFactors(RigidbodyConstraints constraints, RigidbodyConstraints firstAxis) {
    Vector3 factors{1};
    for (int axis = 0; axis < 3; ++axis)
        if (HasFlag(constraints, static_cast<RigidbodyConstraints>(static_cast<int>(firstAxis) << axis)))
            factors[axis] = 0;
    return factors;
}

// Gathers the listeners before any is called, so that a listener which adds or removes components
// does not disturb the walk over the component list.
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
    // Kept apart from `rigidbody`, because an empty reference there can also mean a Rigidbody that
    // has been destroyed; PushPoses tells the two cases apart by this flag.
    bool isStanding = false;
    /// In the order of the backend body's shapes.
    std::vector<Ref<Collider>> colliders;
    // Must be taken out of the backend world before it is destroyed, which DropBody and the
    // world's destructor see to.
    std::unique_ptr<physics_backend::Body> backend;
    bool isInWorld = false;
    /// The pose last written to the object or read from it, to tell when code moved it.
    Vector3 position, scale{1};
    Quaternion rotation;
    // Taken in PushPoses before the step, since the step itself changes the velocities of bodies
    // that meet. FindContacts reports it.
    Vector3 velocityBefore;

    bool IsDynamic() const { return rigidbody && !rigidbody->IsKinematic(); }
    bool CanTouch() const { return !colliders.empty() && (!rigidbody || rigidbody->DetectCollisions()); }
    // The backend takes one trigger flag for a whole body, so it is set only when each shape is a
    // trigger. The test for an empty list is needed because all_of is true of no elements.
    bool IsTrigger() const {
        return !colliders.empty() &&
               std::ranges::all_of(colliders, [](const Ref<Collider>& c) { return c && c->IsTrigger(); });
    }
    // An index outside the list falls back to the first shape: with two shapes, both -1 and 2 give
    // shape 0. A body without shapes gives an empty reference.
    Ref<Collider> ColliderAt(int index) const {
        return index >= 0 && index < static_cast<int>(colliders.size()) ? colliders[index]
               : colliders.empty()                                      ? Ref<Collider>()
                                                                        : colliders.front();
    }
};

// A pair of touching shapes, the one with the lower serial first. The serials are copied so that
// the key still holds after a shape is destroyed and its reference is empty.
struct PhysicsWorld::Contact {
    Ref<Collider> first, second;
    std::uint64_t firstSerial = 0, secondSerial = 0;
    bool isTrigger = false;
    Vector3 point, firstVelocity, secondVelocity;

    auto Key() const { return std::pair(firstSerial, secondSerial); }
};

namespace {

/// Two shapes meet only when both may touch and one of them is on a body.
struct TouchFilter final : physics_backend::PairFilter {
    // The owners are the PhysicsBody pointers that MakeBody gave the backend, so they must be cast
    // back to that very type.
    bool MayMeet(void* first, void* second) const override {
        const auto* x = static_cast<const PhysicsBody*>(first);
        const auto* y = static_cast<const PhysicsBody*>(second);
        return x->CanTouch() && y->CanTouch() && !(x->isStanding && y->isStanding);
    }
};

// Has static storage because the backend takes it by reference and asks it about pairs later;
// having no state, it can serve any number of worlds.
const TouchFilter Touching;

} // namespace

// The first world made opens the module, so this can throw std::runtime_error.
PhysicsWorld::PhysicsWorld() : _backend(physics_backend::Module()(Touching)) {
    _backend->SetGravity(ToBackend(_gravity));
    ApplySolverSettings();
    Service<FrameLoop>().On(Phase::FixedStep).Add(this, [this] { Simulate(Time::FixedDelta()); });
}

// Takes the bodies out while they and the backend world both still exist, whatever order the
// members are destroyed in.
PhysicsWorld::~PhysicsWorld() {
    for (const auto& body : _bodies)
        if (body->isInWorld)
            _backend->Remove(*body->backend);
}

// Each body with mass is given its gravity when it is put in the world, so those bodies are put
// back for the new value to reach them.
void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _backend->SetGravity(ToBackend(gravity));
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

// The backend has a single iteration count, so the larger of the two settings is used: 6 and 1
// give 6.
void PhysicsWorld::ApplySolverSettings() {
    _backend->SetSolverIterations(std::max(_solverIterations, _solverVelocityIterations));
}

int PhysicsWorld::ColliderCount() const {
    return static_cast<int>(_colliders.size());
}

int PhysicsWorld::BodyCount() const {
    return static_cast<int>(std::ranges::count_if(_bodies, [](const auto& body) { return !body->isStanding; }));
}

// The new body is out of the world and has no shapes until the caller adds its colliders and calls
// Rebuild. The backend keeps the record's address as owner; that address holds when _bodies grows,
// since only the unique_ptr moves.
PhysicsBody& PhysicsWorld::MakeBody(Rigidbody* rigidbody, SceneObject& object) {
    auto body = std::make_unique<PhysicsBody>();
    body->rigidbody = rigidbody;
    body->isStanding = rigidbody == nullptr;
    body->object = &object;
    body->position = object.Position();
    body->rotation = object.Rotation();
    body->scale = object.Scale();
    body->backend.reset(_backend->MakeBody(body.get(), rigidbody != nullptr, rigidbody ? rigidbody->Mass() : 0,
                                           ToBackend(rigidbody ? rigidbody->_velocity : Vector3()),
                                           ToBackend(rigidbody ? rigidbody->_angularVelocity : Vector3()),
                                           ToBackend(body->position), ToBackend(body->rotation),
                                           ToBackend(body->scale)));
    return *_bodies.emplace_back(std::move(body));
}

// Saves the velocities in the Rigidbody, from where MakeBody takes them if it gets a body again.
// The record is destroyed here, so the reference must not be used afterwards. Colliders that still
// point at it are left to the caller.
void PhysicsWorld::DropBody(PhysicsBody& body) {
    if (body.isInWorld)
        _backend->Remove(*body.backend);
    if (Rigidbody* rigidbody = body.rigidbody.Get(); rigidbody && rigidbody->_body == &body) {
        rigidbody->_velocity = FromBackend(body.backend->Velocity());
        rigidbody->_angularVelocity = FromBackend(body.backend->AngularVelocity());
        rigidbody->_body = nullptr;
    }
    std::erase_if(_bodies, [&](const auto& entry) { return entry.get() == &body; });
}

// Gives the backend the shapes in the order of `colliders`, because contacts name a shape by its
// index and ColliderAt looks it up there. Destroyed colliders are therefore dropped from the list
// before the shapes are made.
void PhysicsWorld::Rebuild(PhysicsBody& body) {
    if (body.isInWorld)
        _backend->Remove(*body.backend);
    body.isInWorld = false;
    std::erase_if(body.colliders, [](const Ref<Collider>& collider) { return !collider; });
    std::vector<physics_backend::Shape> shapes;
    for (const Ref<Collider>& collider : body.colliders) {
        const Collider::Shape shape = collider->GetShape();
        physics_backend::Shape& made = shapes.emplace_back();
        made.center = ToBackend(collider->Center());
        // Keeps a size of 0 or less from reaching the backend: a half extent of 0 becomes 0.0001.
        if (shape.kind == Collider::Shape::Kind::Box)
            made.halfExtents = ToBackend(glm::max(shape.halfExtents, Vector3(1e-4f)));
        else {
            made.kind = physics_backend::Shape::Kind::Sphere;
            made.radius = std::max(shape.radius, 1e-4f);
        }
    }
    body.backend->SetShapes(shapes.data(), static_cast<int>(shapes.size()), ToBackend(body.scale));
    RefreshBody(body);
}

// Mass, constraints, gravity and the trigger flag are given to the backend only on adding, so a
// change to any of them takes a removal and a new addition. A body that is not standing must still
// have its Rigidbody.
void PhysicsWorld::RefreshBody(PhysicsBody& body) {
    if (body.isInWorld)
        _backend->Remove(*body.backend);
    if (!body.isStanding) {
        const Rigidbody& rigidbody = *body.rigidbody;
        physics_backend::Motion motion;
        motion.isTrigger = body.IsTrigger();
        motion.isKinematic = rigidbody.IsKinematic();
        motion.mass = rigidbody.Mass();
        motion.linearFactor = ToBackend(AxisFactors(rigidbody.Constraints(), RigidbodyConstraints::FreezePositionX));
        motion.angularFactor = ToBackend(AxisFactors(rigidbody.Constraints(), RigidbodyConstraints::FreezeRotationX));
        motion.gravity = ToBackend(rigidbody.UseGravity() && !rigidbody.IsKinematic() ? _gravity : Vector3());
        _backend->AddMoving(*body.backend, motion);
    } else {
        _backend->AddStanding(*body.backend, body.IsTrigger());
    }
    body.isInWorld = true;
}

physics_backend::Body& PhysicsWorld::BackendBody(PhysicsBody& body) {
    return *body.backend;
}

void PhysicsWorld::Wake(PhysicsBody& body) {
    if (body.IsDynamic())
        body.backend->Wake();
}

void PhysicsWorld::AddCollider(Collider& collider) {
    // Given once and kept when the collider is disabled and enabled again, so its place in the
    // order of contacts does not change.
    if (collider._serial == 0)
        collider._serial = _nextSerial++;
    _colliders.emplace_back(&collider);
    Rigidbody* rigidbody = collider.GetComponent<Rigidbody>().Get();
    // If the Rigidbody has no body yet, the shape stands on its own for now and AddBody takes it
    // over later, so the two components may be enabled in either order.
    PhysicsBody* body =
        rigidbody && rigidbody->_body ? rigidbody->_body : &MakeBody(nullptr, collider.GetSceneObject());
    body->colliders.emplace_back(&collider);
    collider._body = body;
    Rebuild(*body);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    std::erase(_colliders, Ref(&collider));
    // Cleared before listeners hear of the exits, so that a setter they call on this collider
    // finds no body to rebuild.
    PhysicsBody* body = std::exchange(collider._body, nullptr);
    if (!body)
        return;
    EndContactsOf(collider);
    std::erase(body->colliders, Ref(&collider));
    // A standing body holds just this one shape and goes with it. The body of a Rigidbody stays,
    // even without shapes.
    if (body->isStanding)
        DropBody(*body);
    else
        Rebuild(*body);
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    if (collider._body)
        Rebuild(*collider._body);
}

// Contacts are not ended when shapes change hands: they are keyed by the serials of the shapes,
// not by bodies, so a touch that lasts through the change is not told again.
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

// Ends the contacts, detaches the colliders, then drops the body, which saves its velocities. The
// list is copied first because the body's own list is cleared before the colliders get standing
// bodies.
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

// Carries what code changed since the last step to the backend. The index moves on only past a
// body that is kept, because DropBody erases the entry and the next one slides into its place.
void PhysicsWorld::PushPoses() {
    for (size_t i = 0; i < _bodies.size();) {
        PhysicsBody& body = *_bodies[i];
        // The scene object or the Rigidbody was destroyed, so there is nothing left to follow.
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
            body.backend->SetScale(ToBackend(scale));
            if (body.rigidbody)
                RefreshBody(body);
        }
        const Vector3 position = object.Position();
        const Quaternion rotation = object.Rotation();
        // The stored pose is the one last exchanged with the object, so an exact difference means
        // that code moved it. If PullPoses read back y = 4.9 and the object is still at 4.9, the
        // backend's pose is left alone.
        if (position != body.position || rotation != body.rotation) {
            body.position = position;
            body.rotation = rotation;
            body.backend->SetPose(ToBackend(position), ToBackend(rotation));
            Wake(body);
            _backend->UpdateBounds(*body.backend);
        }
        if (body.IsDynamic()) {
            Rigidbody& rigidbody = *body.rigidbody;
            // Push wakes the body, so it is called only when there is something to apply;
            // otherwise a resting body could not stay asleep. The exchange empties the sums, so a
            // force acts for one step.
            if (rigidbody._force != Vector3() || rigidbody._torque != Vector3())
                body.backend->Push(ToBackend(std::exchange(rigidbody._force, {})),
                                   ToBackend(std::exchange(rigidbody._torque, {})));
            // What the constraints hold is not moved by a velocity that code set either.
            body.backend->HoldToFactors();
            body.velocityBefore = FromBackend(body.backend->Velocity());
        } else {
            body.velocityBefore = {};
        }
    }
}

// Writes dynamic bodies only: kinematic ones and standing shapes follow their objects, not the
// other way round. The spin is cut after the step, so the limit holds for the velocity that the
// next step starts from.
void PhysicsWorld::PullPoses() {
    for (const auto& entry : _bodies) {
        PhysicsBody& body = *entry;
        if (!body.IsDynamic() || !body.object)
            continue;
        body.backend->LimitSpin(body.rigidbody->MaxAngularVelocity());
        SceneObject& object = *body.object;
        object.SetPosition(FromBackend(body.backend->Position()));
        object.SetRotation(FromBackend(body.backend->Rotation()));
        // Read back, so that rounding in the parent's space does not look like a move by code.
        body.position = object.Position();
        body.rotation = object.Rotation();
    }
}

// Poses must go in before the step and come out after it, and contacts are told last, when objects
// already have their new poses. With no time to simulate, changes and contacts are still handled.
// Contacts left over without a body keep it running once more, so that they can end.
void PhysicsWorld::Simulate(float seconds) {
    if (_bodies.empty() && _contacts.empty())
        return;
    PushPoses();
    if (seconds > 0)
        _backend->Step(seconds);
    PullPoses();
    FindContacts();
}

// Reduces the contact points to one contact for each pair of shapes, sorted by serials, and
// compares that list with the one of the previous step.
void PhysicsWorld::FindContacts() {
    _found.clear();
    struct Reader final : physics_backend::ContactReader {
        std::vector<Contact>& found;

        explicit Reader(std::vector<Contact>& found) : found(found) {}

        void Read(const physics_backend::ContactPoint& point) override {
            if (point.distance > TouchDistance)
                return;
            const auto* a = static_cast<const PhysicsBody*>(point.firstOwner);
            const auto* b = static_cast<const PhysicsBody*>(point.secondOwner);
            Contact contact{a->ColliderAt(point.firstShape), b->ColliderAt(point.secondShape)};
            if (!contact.first || !contact.second)
                return;
            contact.firstVelocity = a->velocityBefore;
            contact.secondVelocity = b->velocityBefore;
            contact.point = FromBackend(point.point);
            // The backend may name a pair either way round. Serials 5 and 2 are swapped to 2 and
            // 5, along with their velocities, so that the pair has the same key in each step.
            if (contact.first->Serial() > contact.second->Serial()) {
                std::swap(contact.first, contact.second);
                std::swap(contact.firstVelocity, contact.secondVelocity);
            }
            contact.firstSerial = contact.first->Serial();
            contact.secondSerial = contact.second->Serial();
            contact.isTrigger = contact.first->IsTrigger() || contact.second->IsTrigger();
            found.push_back(contact);
        }
    } reader(_found);
    _backend->ReadContacts(reader);
    // A stable sort keeps points of one pair in the order read, so the first of them survives:
    // three points between shapes 1 and 2 become one contact.
    std::ranges::stable_sort(_found, {}, &Contact::Key);
    const auto [end, last] = std::ranges::unique(_found, {}, &Contact::Key);
    _found.erase(end, last);

    // What began and what ended, told only once the list stands, since a listener may change the world.
    std::vector<Contact> ended, begun;
    // Both lists must be sorted by key here. If (1,2) and (1,3) touched before and (1,3) and (2,3)
    // do now, (1,2) has ended and (2,3) has begun.
    std::ranges::set_difference(_contacts, _found, std::back_inserter(ended), {}, &Contact::Key, &Contact::Key);
    std::ranges::set_difference(_found, _contacts, std::back_inserter(begun), {}, &Contact::Key, &Contact::Key);
    // Done before anyone is told, so that EndContactsOf, when a listener disables a shape, works
    // on the new list.
    std::swap(_contacts, _found);
    TellExits(ended);
    // False once a listener's change has ended the contact. It searches by key, since `begun`
    // holds copies that are not updated, and needs _contacts to stay sorted, which erasing from it
    // preserves.
    auto isLive = [this](const Contact& contact) {
        return std::ranges::binary_search(_contacts, contact.Key(), {}, &Contact::Key);
    };
    for (const Contact& contact : begun) {
        if (!isLive(contact))
            continue;
        if (contact.isTrigger) {
            // Asked again for each listener, because the one before may have disabled or destroyed
            // either shape; an enter must not follow its own exit.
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
        // Each side gets the velocity from its own view: if the first falls at (0, -5, 0) onto a
        // standing shape, it is told (0, -5, 0) and the other side (0, 5, 0).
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

// Solid contacts end without a word, as listeners have no call for it. `ended` must be a list
// apart from _contacts, which listeners can change while it is read.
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

// Takes the contacts out of the list before telling their exits, so that the next comparison in
// FindContacts does not report them as ended a second time.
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

// Tests each enabled collider against its object's present transform, not the backend's pose, so a
// move made since the last step counts. The strict comparison lets the earlier one in _colliders
// win a tie.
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
