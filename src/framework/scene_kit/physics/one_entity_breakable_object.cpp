/*
 * Holds the pieces kinematic while the object is whole, and frees a piece just before it is
 * pushed. WhenCreated holds them and subscribes to the collision entity, whose hits and trigger
 * contacts lead to TriggerBreak; callers can also break the object directly or knock off pieces
 * with BreakRandomFragment. Each AddForce overload for a body passes through Release, so the body
 * is dynamic by the time the force arrives.
 */
#include "framework/scene_kit/physics/one_entity_breakable_object.h"

#include "engine/assets/node.h"
#include "framework/scene_kit/physics/breakable_object.h"
#include "framework/utils/list_utills.h"

namespace framework {

// Stops the load at the first entry that is empty or has no collider, naming the piece where there
// is one to name.
void OneEntityBreakableObject::WhenLoaded() {
    for (const Ref<Rigidbody>& fragment : _fragments) {
        if (!fragment)
            throw ContentError("a fragment is missing");
        if (!fragment->GetComponent<Collider>())
            throw ContentError("the fragment " + fragment->Name() + " has no collider");
    }
}

void OneEntityBreakableObject::WhenCreated() {
    SwitchActivity(true);
    if (_mainCollisionEntity) {
        _mainCollisionEntity->OnCollisionEnterEvent.Add(this, &OneEntityBreakableObject::CollisionEntered);
        _mainCollisionEntity->OnTriggerEnterEvent.Add(this, &OneEntityBreakableObject::TriggerEntered);
    }
}

void OneEntityBreakableObject::SwitchActivity(bool isActive) {
    _aliveSwitcher.SwitchActivity(isActive);
    // Switching off doesn't free the pieces; Release does that for each one as it is pushed.
    if (isActive)
        for (const Ref<Rigidbody>& fragment : _fragments)
            if (fragment)
                fragment->SetIsKinematic(true);
}

void OneEntityBreakableObject::CollisionEntered(const Collision& collision) {
    // The speed must exceed the durability: at 5, a relative velocity of (3, 4, 0) has length 5
    // and breaks nothing.
    if (_canCollisionBreak && glm::length(collision.relativeVelocity) > _durability)
        TriggerBreak();
}

void OneEntityBreakableObject::TriggerEntered(Collider&) {
    // Counts only if the entity's own collider is a trigger; a solid one that enters another
    // object's trigger is ignored here.
    if (_canCollisionBreak && _mainCollisionEntity->GetCollider() && _mainCollisionEntity->GetCollider()->IsTrigger())
        TriggerBreak();
}

void OneEntityBreakableObject::TriggerBreak() {
    if (!_canBreak || _isBroken)
        return;
    // Set before the events are raised, so a listener that calls TriggerBreak again returns at
    // once.
    _isBroken = true;
    SwitchActivity(false);
    OnBeforeBreak.Raise();
    if (_explosiveForce > 0)
        AddForce(_explosiveForce, 0);
    else
        for (const Ref<Rigidbody>& fragment : _fragments)
            if (fragment)
                fragment->SetVelocity({});
    if (_breakImpact.Impact() && _breakEffect)
        _breakEffect->Spawn();
    // Zero or less leaves the object in the scene.
    if (_waitForDestroy > 0)
        GetSceneObject().Destroy(_waitForDestroy);
    OnBreak.Raise();
}

void OneEntityBreakableObject::BreakRandomFragment(int count) {
    SwitchActivity(false);
    // An empty entry uses up a turn: a count of 3 that draws one pushes two pieces. Drawn entries
    // are erased, so no entry comes up twice and the loop ends early once the list runs out.
    for (int i = 0; i < count && !_fragments.empty(); ++i) {
        const auto [fragment, index] = ListUtills::GetRandomElementAndIndex(_fragments);
        if (fragment)
            AddForce(*fragment, _explosiveForce);
        _fragments.erase(_fragments.begin() + index);
    }
}

void OneEntityBreakableObject::Release(Rigidbody& rigidbody) {
    if (_fragmentsSpawnRoot)
        rigidbody.GetSceneObject().SetParent(_fragmentsSpawnRoot);
    rigidbody.SetIsKinematic(false);
}

void OneEntityBreakableObject::AddForce(float force, int startIndex) {
    // A negative start counts as 0, and one past the end pushes nothing.
    for (size_t i = std::max(startIndex, 0); i < _fragments.size(); ++i)
        if (_fragments[i])
            AddForce(*_fragments[i], force);
}

void OneEntityBreakableObject::AddForce(Rigidbody& rigidbody, float force) {
    Release(rigidbody);
    BreakableObjects::BreakableObject::AddForce(rigidbody, force);
}

void OneEntityBreakableObject::AddForce(Rigidbody& rigidbody, Vector3 direction, float minForce, float maxForce) {
    Release(rigidbody);
    BreakableObjects::BreakableObject::AddForce(rigidbody, direction, minForce, maxForce);
}

void OneEntityBreakableObject::AddForce(Rigidbody& rigidbody, Vector3 force, Vector3 torque) {
    Release(rigidbody);
    BreakableObjects::BreakableObject::AddForce(rigidbody, force, torque);
}

} // namespace framework
