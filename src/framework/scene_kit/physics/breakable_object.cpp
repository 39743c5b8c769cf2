/*
 * Breaks an object once and then clears up the pieces over time. Contacts are filtered by layer,
 * by a start delay and, for collisions, by speed before they reach TriggerBreak, which can also be
 * called directly. TriggerBreak retires the intact model, its collider and its body, and Break
 * then creates the pieces, pushes them and starts the timed routines. The list of piece bodies is
 * filled in Break and shared by the later pushes and by the freeze.
 */
#include "framework/scene_kit/physics/breakable_object.h"

#include "engine/assets/node.h"
#include "engine/core/random.h"
#include "framework/runtime/delay_manager.h"

namespace framework::BreakableObjects {

namespace {

Vector3 RandomSpread(float from, float to) {
    return {Random::Range(from, to), Random::Range(from, to), Random::Range(from, to)};
}

} // namespace

// Throws at the first fault. Break relies on this check when it uses the "fragments" child without
// testing for it.
void ValidateFragments(const SceneObject& fragments) {
    const Ref<SceneObject> frags = fragments.Find("fragments");
    if (!frags)
        throw ContentError(fragments.Name() + " has no child \"fragments\"");
    for (const auto& fragment : frags->ChildList()) {
        if (!fragment->GetComponent<Rigidbody>())
            throw ContentError("the fragment " + fragment->Name() + " has no Rigidbody");
        if (!fragment->GetComponent<Collider>())
            throw ContentError("the fragment " + fragment->Name() + " has no collider");
    }
}

void BreakableObject::WhenLoaded() {
    if (_fragments)
        ValidateFragments(*_fragments);
}

void BreakableObject::WhenCreated() {
    _breakableCollider = GetComponent<Collider>();
    _canCollision = false;
    // One count for the delay in seconds and one for the delay in frames. Contacts begin to count
    // when the later of the two has finished.
    _startWaits = 2;
    DelayManager::Instance()->ExecuteInTime(_ignoreCollisionStartDelay, {this, &BreakableObject::StartWaitFinished});
    DelayManager::Instance()->ExecuteInNFrames(_ignoreCollisionStartFrames,
                                               {this, &BreakableObject::StartWaitFinished});
}

void BreakableObject::StartWaitFinished() {
    if (--_startWaits == 0)
        _canCollision = true;
}

void BreakableObject::WhenCollisionEnter(const Collision& collision) {
    if (!collision.collider || HasFlag(_ignoredCollisionLayers, collision.collider->GetSceneObject().GetLayer()) ||
        !_canCollision)
        return;
    // The speed must exceed the durability: at the default of 5, a hit at exactly 5 does nothing.
    if (glm::length(collision.relativeVelocity) > _durability)
        TriggerBreak();
}

void BreakableObject::WhenTriggerEnter(Collider& other) {
    // The object's own collider must be a trigger too; entering a solid one is left to the
    // collision handler.
    if (!HasFlag(_ignoredTriggerLayers, other.GetSceneObject().GetLayer()) && _canCollision && _breakableCollider &&
        _breakableCollider->IsTrigger())
        TriggerBreak();
}

void BreakableObject::TriggerBreak() {
    if (_isTriggered || !IsActiveAndEnabled() || !_canBreak)
        return;
    // Set before the event is raised, so a handler that calls TriggerBreak again returns at once.
    // Nothing here resets it, so an object breaks at most once.
    _isTriggered = true;
    OnBeforeBreak.Raise();
    // Without a model the pieces never appear, yet both events are still raised.
    if (const Ref<SceneObject> model = DestroyObject()) {
        // The model stays readable to the break until the end of the frame; the shapes leave the world at once.
        model->Destroy();
        if (_breakableCollider) {
            _breakableCollider->SetEnabled(false);
            _breakableCollider->DestroyComponent();
        }
        if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
            body->SetEnabled(false);
            body->DestroyComponent();
        }
        Break();
    }
    OnBreak.Raise();
}

void BreakableObject::TriggerBreak(Vector3 directionForce, float force, float percentRandom) {
    TriggerBreak();
    // Runs even if the object was broken earlier, so a second call pushes the existing pieces
    // again. With a force of 200 and 10 percent, each axis of the direction is multiplied by its
    // own draw between 180 and 220.
    for (const Ref<Rigidbody>& body : _fragmentsRigidbodies)
        if (body)
            AddForce(*body, directionForce, (100 - percentRandom) / 100 * force, (100 + percentRandom) / 100 * force);
}

void BreakableObject::Break() {
    if (std::exchange(_broken, true))
        return;
    SceneObject& self = GetSceneObject();
    if (_breakParticles) {
        const Ref<ParticleSystem> burst = Instantiate(_breakParticles, self.Position(), self.Rotation());
        burst->GetSceneObject().Destroy(burst->Duration());
    }
    // Without a template the break ends with the particles: no sound or vibration follows, and no
    // timed routine starts.
    if (!_fragments)
        return;
    _fragmentd = Instantiate(_fragments, &self);
    _frags = _fragmentd->Find("fragments");
    const Ref<SceneObject> model = DestroyObject();
    for (const Ref<SceneObject>& fragment : _frags->Children()) {
        // Added in child order, which is the order that `startIndex` counts in. A missing body
        // would leave a null entry, so the loops over this list test each one.
        _fragmentsRigidbodies.push_back(fragment->GetComponent<Rigidbody>());
        // A piece takes on the active state of the model part with the same name; a piece without
        // a namesake keeps its own.
        if (_shouldSwitchFragmentsActivity && model)
            for (const auto& part : model->ChildList())
                if (part->Name() == fragment->Name())
                    fragment->SetActive(part->IsActiveSelf());
    }

    // Moves the object's scale onto the pieces. At scale 2, a piece of scale 1 at position 0.5
    // becomes 1.9 at position 1. The object then goes back to scale 1, or the pieces, being its
    // descendants, would be scaled twice.
    if (_adaptiveScale) {
        const Vector3 scale = self.LocalScale();
        for (const Ref<SceneObject>& fragment : _frags->Children()) {
            fragment->SetLocalScale(scale * fragment->LocalScale() * AdaptiveScaleCorrectionFactor);
            fragment->SetLocalPosition(fragment->LocalPosition() * scale);
        }
        self.SetLocalScale(Vector3(1));
    }

    // With no explosive force, the pieces have their velocity cleared instead of being pushed.
    if (_explosiveForce > 0)
        AddForce(_explosiveForce, 0);
    else
        for (const Ref<Rigidbody>& body : _fragmentsRigidbodies)
            if (body)
                body->SetVelocity({});

    // The lock covers the sound and the vibration together: when TryPlay refuses, neither happens.
    if (_breakMulticallInfo.Key.empty() || MulticallLockerUtils::TryPlay(_breakMulticallInfo)) {
        if (_breakSound)
            _breakSound->PlayAsEffect();
        if (_breakImpact != ImpactFeedback::None)
            (*GameImpactInfo::Vibrate)(_breakImpact);
    }

    StartRoutine(RemoveColliders());
    // Freezing is worthwhile only if it comes before the destruction. With the defaults, 10
    // against 2 seconds, it is not started.
    if (_waitForRemoveRigid > 0 && _waitForRemoveRigid < _waitForDestroy)
        StartRoutine(Freeze());
    StartRoutine(DestroyAfterTime());
}

Routine BreakableObject::RemoveColliders() {
    // Zero or less means that the pieces keep their colliders.
    if (_waitForRemoveCollider <= 0)
        co_return;
    co_await Wait::Seconds(_waitForRemoveCollider);
    // The pieces may be gone already, when the object itself outlives them.
    if (!_frags)
        co_return;
    for (const Ref<SceneObject>& fragment : _frags->Children())
        if (const Ref<Collider> collider = fragment ? fragment->GetComponent<Collider>() : nullptr)
            collider->SetEnabled(false);
}

Routine BreakableObject::Freeze() {
    co_await Wait::Seconds(_waitForRemoveRigid);
    SwitchRigidbodyKinematic(true, 0);
}

Routine BreakableObject::DestroyAfterTime() {
    // Zero or less keeps both the pieces and the object; otherwise both may go after the same
    // wait, the object only if so authored.
    if (_waitForDestroy > 0) {
        co_await Wait::Seconds(_waitForDestroy);
        if (_fragmentd)
            _fragmentd->Destroy();
        if (_shouldDestroyMainObject)
            GetSceneObject().Destroy();
    } else {
        co_await Wait::Seconds(1);
    }
    if (_fragmentd)
        _fragmentd->SetParent(&GetSceneObject(), false);
}

void BreakableObject::AddForce(float force, int startIndex) {
    // A negative start counts as 0, and one past the end touches nothing.
    for (size_t i = std::max(startIndex, 0); i < _fragmentsRigidbodies.size(); ++i)
        if (_fragmentsRigidbodies[i])
            AddForce(*_fragmentsRigidbodies[i], force);
}

void BreakableObject::AddForce(Rigidbody& rigidbody, float force) {
    const Vector3 push = RandomSpread(-force, force);
    AddForce(rigidbody, push, RandomSpread(-force, force));
}

void BreakableObject::AddForce(Rigidbody& rigidbody, Vector3 direction, float minForce, float maxForce) {
    // Each axis has its own draw, so the push strays a little from `direction`, but an axis that
    // is 0 there stays 0.
    const Vector3 push{direction.x * Random::Range(minForce, maxForce), direction.y * Random::Range(minForce, maxForce),
                       direction.z * Random::Range(minForce, maxForce)};
    AddForce(rigidbody, push, RandomSpread(-minForce, maxForce));
}

void BreakableObject::AddForce(Rigidbody& rigidbody, Vector3 force, Vector3 torque) {
    rigidbody.AddForce(force);
    rigidbody.AddTorque(torque);
}

void BreakableObject::SwitchRigidbodyKinematic(bool isActive, int startIndex) {
    for (size_t i = std::max(startIndex, 0); i < _fragmentsRigidbodies.size(); ++i)
        if (_fragmentsRigidbodies[i])
            SwitchRigidbodyKinematic(*_fragmentsRigidbodies[i], isActive);
}

} // namespace framework::BreakableObjects
