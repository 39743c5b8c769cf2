// Objects that shatter into pieces, with a push, dust, a sound and a pulse, when tapped or hit hard enough.
#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "framework/runtime/multicall_locker.h"
#include "framework/scene_kit/feedback/game_impact_info.h"

namespace framework::BreakableObjects {

/// Swaps its intact model, the child "object", for a copy of a template of pieces. The template holds a child
/// "fragments", whose children are the pieces, each with a body and a collider. The pieces lose their colliders, are
/// frozen, and are destroyed after set times.
class BreakableObject : public Component, public CollisionListener {
public:
    static constexpr float AdaptiveScaleCorrectionFactor = 0.95f;

    Event<> OnBeforeBreak, OnBreak;

    bool CanBreak() const { return _canBreak; }
    void SetCanBreak(bool canBreak) { _canBreak = canBreak; }
    /// The intact model.
    Ref<SceneObject> DestroyObject() const { return GetSceneObject().Find("object"); }
    const std::vector<Ref<Rigidbody>>& FragmentsRigidbodies() const { return _fragmentsRigidbodies; }
    bool IsTriggered() const { return _isTriggered; }
    bool IsBroken() const { return _broken; }
    /// Whether contacts may break it yet.
    bool CanCollision() const { return _canCollision; }
    const Ref<SceneObject>& Fragments() const { return _fragmentd; }

    void TriggerBreak();
    /// Breaks it, and then pushes every piece along `directionForce` by `force`, give or take `percentRandom` percent.
    void TriggerBreak(Vector3 directionForce, float force, float percentRandom);

    /// A random push on every piece from `startIndex` on.
    void AddForce(float force, int startIndex);
    /// A force and a torque whose components are each drawn from -force to force.
    static void AddForce(Rigidbody& rigidbody, float force);
    static void AddForce(Rigidbody& rigidbody, Vector3 direction, float minForce, float maxForce);
    static void AddForce(Rigidbody& rigidbody, Vector3 force, Vector3 torque);
    /// Sets the kinematic flag of every piece from `startIndex` on.
    void SwitchRigidbodyKinematic(bool isActive, int startIndex);
    static void SwitchRigidbodyKinematic(Rigidbody& rigidbody, bool isActive) { rigidbody.SetIsKinematic(isActive); }

    void WhenLoaded() override;

private:
    void WhenCreated() override;
    void WhenCollisionEnter(const Collision& collision) override;
    void WhenTriggerEnter(Collider& other) override;
    void StartWaitFinished();
    void Break();
    Routine RemoveColliders();
    Routine Freeze();
    Routine DestroyAfterTime();

    Ref<SceneObject> _fragments;
    bool _shouldSwitchFragmentsActivity = false;
    float _waitForRemoveCollider = 1;
    float _waitForRemoveRigid = 10;
    float _waitForDestroy = 2;
    bool _shouldDestroyMainObject = true;
    float _explosiveForce = 350;
    float _durability = 5;
    Ref<ParticleSystem> _breakParticles;
    bool _adaptiveScale = false;
    MulticallInfo _breakMulticallInfo = MulticallInfo::Default();
    Ref<ISoundUnit> _breakSound;
    ImpactFeedback _breakImpact = ImpactFeedback::None;
    Layer _ignoredCollisionLayers = Layer::None;
    Layer _ignoredTriggerLayers = Layer::None;
    float _ignoreCollisionStartDelay = -1;
    int _ignoreCollisionStartFrames = -1;

    bool _isTriggered = false;
    Ref<SceneObject> _fragmentd;
    bool _broken = false;
    bool _canCollision = false;
    int _startWaits = 0;
    Ref<SceneObject> _frags;
    Ref<Collider> _breakableCollider;
    std::vector<Ref<Rigidbody>> _fragmentsRigidbodies;
    bool _canBreak = true;

    BOOST_DESCRIBE_CLASS(BreakableObject, (Component), (), (),
                         (_fragments, _shouldSwitchFragmentsActivity, _waitForRemoveCollider, _waitForRemoveRigid,
                          _waitForDestroy, _shouldDestroyMainObject, _explosiveForce, _durability, _breakParticles,
                          _adaptiveScale, _breakMulticallInfo, _breakSound, _breakImpact, _ignoredCollisionLayers,
                          _ignoredTriggerLayers, _ignoreCollisionStartDelay, _ignoreCollisionStartFrames))
};

/// Checks a template of pieces: a child "fragments" whose children each have a body and a collider.
void ValidateFragments(const SceneObject& fragments);

} // namespace framework::BreakableObjects
