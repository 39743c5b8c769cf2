/*
 * Plays particle effects on pooled copies of a source. PlayEffect takes a copy, wraps it in a
 * SpawnedEffect, schedules its return if the info asks for that, and then starts the particles.
 * Timed and immediate returns both end in FinishDestroy, whose flag lets the copy go back only
 * once. Spawners supply the info, and EffectSpawner also fills the pool ahead of use.
 */
#include "framework/scene_kit/feedback/effects.h"

#include "engine/assets/read.h"
#include "framework/pool/default_pool.h"
#include "framework/runtime/delay_manager.h"

namespace framework {

void EffectSpawnInfo::Validate() const {
    // DestroyWithDelay takes 0 or less to mean at once, so such a copy would go back to the pool
    // before it had even played.
    if (ShouldAutoDestroy && LifeTime <= 0)
        throw ContentError("an effect that returns by itself needs a lifeTime above 0");
}

// The short form sets only the source; the other fields keep what `info` already held.
void Read(const Node& node, EffectSpawnInfo& info) {
    if (node.IsObject())
        ReadFields(node, info);
    else
        engine::Read(node, info.SourceEffect);
}

void ParticleContainer::WhenLoaded() {
    // An authored list is kept; only an empty one is filled from the object and those below it.
    if (_particles.empty())
        _particles = GetComponentsInChildren<ParticleSystem>();
}

void SpawnedEffect::DestroyEffect(float delay, bool shouldStopEffect) {
    // Once returned, the copy may already be playing for another spawn, so it must not be stopped
    // from here.
    if (shouldStopEffect && Effect && !_isDestroyed)
        Effect->Stop();
    DestroyWithDelay(delay);
}

void SpawnedEffect::DestroyWithDelay(float delay) {
    // The latest request wins: a return due in 5 seconds is dropped when one in 2 seconds is asked
    // for.
    CancelDestroy();
    if (delay <= 0)
        return FinishDestroy();
    const TimeUpdateType clock = _spawnInfo.IsUnscaled ? TimeUpdateType::Unscaled : TimeUpdateType::Default;
    // The callback holds a shared pointer, so the return still happens after the caller has let go
    // of its own. This needs the object to be owned by a shared_ptr, as PlayEffect makes it.
    _destroyCoroutine =
        DelayManager::Instance()->ExecuteInTime(clock, delay, [self = shared_from_this()] { self->FinishDestroy(); });
}

void SpawnedEffect::FinishDestroy() {
    CancelDestroy();
    if (!std::exchange(_isDestroyed, true) && Effect)
        PoolUtils::ReturnObject(Effect, _spawnInfo.PoolType);
}

void SpawnedEffect::SaveEffect(const EffectSpawnInfo& info) const {
    // The parent is changed first because the scale set next is relative to it. A source of world
    // scale 2 with a multiplier of 1.5 gives 3.
    Effect->GetSceneObject().SetParent(EffectsManager::Instance()->DefaultTransform());
    Effect->GetSceneObject().SetLocalScale(info.SourceEffect->GetSceneObject().Scale() * info.ScaleMultiplier);
}

Ref<SceneObject> EffectsManager::DefaultTransform() const {
    Ref<SceneObject> root = PoolUtils::DefaultRoot();
    return root ? root : &DefaultPoolManager::Instance()->GetSceneObject();
}

std::shared_ptr<SpawnedEffect> EffectsManager::PlayEffect(const EffectSpawnInfo& info,
                                                          const Ref<SceneObject>& spawnTransform) {
    if (!info.SourceEffect)
        return nullptr;
    SceneObject& source = info.SourceEffect->GetSceneObject();
    // A parent marks a source that lies in the scene: the copy takes its place, and
    // `spawnTransform` is not used. A source without one is a template, and then `spawnTransform`
    // must be set.
    const SceneObject& place = source.Parent() ? source : *spawnTransform;
    const Ref<SceneObject> parent = source.Parent() ? source.Parent() : spawnTransform;
    // Not through GetFromPool, which would hand back a source that lies in the scene instead of a copy.
    const Ref<ParticleSystem> copy =
        info.PoolType == PoolType::Optimized
            ? OptimizedPoolUtils::GetFromOptimizedPool(info.SourceEffect, place.Position(), place.Rotation(),
                                                       info.OptimizedPoolTargetType)
            : DefaultPoolManager::Instance()
                  ->GetContainer(info.SourceEffect)
                  .GetObject(place.Position(), place.Rotation(), parent)
                  .As<ParticleSystem>();

    auto spawned = std::make_shared<SpawnedEffect>(copy, info);
    // A lone bool picks the overload that waits for LifeTime; false leaves the emission running
    // until then.
    if (info.ShouldAutoDestroy)
        spawned->DestroyEffect(false);
    copy->SetActive(true);
    // A pooled copy may still hold particles from its last use.
    copy->Clear();
    copy->Play();
    if (info.UseSourceTransform)
        copy->GetSceneObject().SetLocalScale(source.LocalScale() * info.ScaleMultiplier);
    else
        spawned->SaveEffect(info);
    return spawned;
}

void EffectSpawner::WhenCreated() {
    // A source in the scene serves only as the model, so it is hidden; PlayEffect activates each
    // copy itself.
    if (Info.SourceEffect && Info.SourceEffect->GetSceneObject().Parent())
        Info.SourceEffect->SetActive(false);
    Preload();
}

void EffectSpawner::Preload() {
    // Set from Info each time, so that a preload after a change of effect fills the right pool.
    _poolPreloadInfo.PoolObject = Info.SourceEffect;
    if (Info.SourceEffect)
        PoolUtils::Initialize(_poolPreloadInfo);
}

std::shared_ptr<SpawnedEffect> ScriptableEffectSpawner::Spawn(Vector3 position, Quaternion rotation,
                                                              const Ref<SceneObject>& parent) const {
    auto spawned = EffectsUtils::Spawn(_spawnInfo, parent ? parent : EffectsManager::Instance()->DefaultTransform());
    if (spawned) {
        // PlayEffect has put the copy where the parent or the source stands, so the requested
        // place is applied afterwards.
        spawned->Effect->GetSceneObject().SetPosition(position);
        spawned->Effect->GetSceneObject().SetRotation(rotation);
    }
    return spawned;
}

void Effect::Replay() const {
    for (const Ref<ParticleSystem>& particles : _particleSystems) {
        // Unlike PlayEffect, this does not clear, so particles still alive finish alongside the
        // new ones.
        particles->Stop();
        particles->Play();
    }
}

void CompleteParticles::SetActiveParticles(bool isEnable) const {
    if (_particle)
        isEnable ? _particle->Play() : _particle->Stop();
}

} // namespace framework
