// An object whose pieces are inside it all along, held still until it breaks.
#pragma once

#include "framework/scene_kit/feedback/effects.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/scene_kit/physics/common_collision_entity.h"

namespace framework {

/// Hears of hits through its collision entity. While whole, its pieces are kinematic; breaking pushes them free.
class OneEntityBreakableObject : public Component {
public:
    Event<> OnBeforeBreak, OnBreak;

    bool CanBreak() const { return _canBreak; }
    void SetCanBreak(bool canBreak) { _canBreak = canBreak; }
    bool IsBroken() const { return _isBroken; }
    /// Where released pieces move; none leaves them where they are.
    const Ref<SceneObject>& FragmentsSpawnRoot() const { return _fragmentsSpawnRoot; }
    void SetFragmentsSpawnRoot(Ref<SceneObject> root) { _fragmentsSpawnRoot = std::move(root); }
    const std::vector<Ref<Rigidbody>>& Fragments() const { return _fragments; }

    void TriggerBreak();
    /// Pushes up to `count` pieces, picked at random, free of it; it stays whole.
    void BreakRandomFragment(int count);
    /// On, the whole look shows and the pieces are held; off, the broken look shows.
    void SwitchActivity(bool isActive);

    void AddForce(Rigidbody& rigidbody) { AddForce(rigidbody, _explosiveForce); }
    void AddForce(float force, int startIndex);
    void AddForce(Rigidbody& rigidbody, float force);
    void AddForce(Rigidbody& rigidbody, Vector3 direction, float minForce, float maxForce);
    void AddForce(Rigidbody& rigidbody, Vector3 force, Vector3 torque);

    void WhenLoaded() override;

private:
    void WhenCreated() override;
    void CollisionEntered(const Collision& collision);
    void TriggerEntered(Collider& other);
    void Release(Rigidbody& rigidbody);

    GameImpactInfo _breakImpact;
    float _explosiveForce = 350;
    float _durability = 5;
    float _waitForDestroy = 5;
    bool _canCollisionBreak = false;
    std::vector<Ref<Rigidbody>> _fragments;
    GameObjectsSwitcher _aliveSwitcher;
    Ref<CommonCollisionEntity> _mainCollisionEntity;
    Ref<EffectSpawner> _breakEffect;
    bool _isBroken = false;
    bool _canBreak = true;
    Ref<SceneObject> _fragmentsSpawnRoot;

    BOOST_DESCRIBE_CLASS(OneEntityBreakableObject, (Component), (), (),
                         (_breakImpact, _explosiveForce, _durability, _waitForDestroy, _canCollisionBreak, _fragments,
                          _aliveSwitcher, _mainCollisionEntity, _breakEffect, _fragmentsSpawnRoot))
};

} // namespace framework
