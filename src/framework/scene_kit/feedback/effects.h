// Pooled particle effects.
#pragma once

#include "engine/render/particle_system.h"
#include "framework/pool/optimized_pool.h"
#include "framework/runtime/singleton.h"

namespace framework {

/// Authored as an object, or as just the effect's path.
struct EffectSpawnInfo {
    /// A template, or an object in the scene that copies appear beside. Without one, nothing is spawned.
    Ref<ParticleSystem> SourceEffect;
    /// False to move the copy under the default root, so that it outlives what spawned it.
    bool UseSourceTransform = true;
    float ScaleMultiplier = 1;
    framework::PoolType PoolType = framework::PoolType::Default;
    framework::OptimizedPoolTargetType OptimizedPoolTargetType = framework::OptimizedPoolTargetType::Default;
    bool ShouldAutoDestroy = true;
    float LifeTime = 5;
    bool IsUnscaled = false;

    void Validate() const;

    BOOST_DESCRIBE_CLASS(EffectSpawnInfo, (),
                         (SourceEffect, UseSourceTransform, ScaleMultiplier, PoolType, OptimizedPoolTargetType,
                          ShouldAutoDestroy, LifeTime, IsUnscaled),
                         (), ())
};

void Read(const Node& node, EffectSpawnInfo& info);

/// The particle systems of one effect.
class ParticleContainer : public Component {
public:
    const std::vector<Ref<ParticleSystem>>& Particles() const { return _particles; }
    void WhenLoaded() override;

private:
    std::vector<Ref<ParticleSystem>> _particles;

    BOOST_DESCRIBE_CLASS(ParticleContainer, (Component), (), (), (_particles))
};

/// One spawn. It returns its copy to the pool once, however often it is asked to.
class SpawnedEffect : public std::enable_shared_from_this<SpawnedEffect> {
public:
    const Ref<ParticleSystem> Effect;

    SpawnedEffect(Ref<ParticleSystem> effect, EffectSpawnInfo info)
        : Effect(std::move(effect)), _spawnInfo(std::move(info)) {}

    const EffectSpawnInfo& SpawnInfo() const { return _spawnInfo; }
    Ref<ParticleContainer> GetParticleContainer() const { return Effect->GetComponent<ParticleContainer>(); }

    /// Stopping ends the emission, and lets the live particles finish.
    void DestroyEffect(float delay, bool shouldStopEffect);
    void DestroyEffect(bool shouldStopEffect) { DestroyEffect(_spawnInfo.LifeTime, shouldStopEffect); }
    void DestroyEffectImmediate(bool shouldStopEffect) { DestroyEffect(-1, shouldStopEffect); }
    /// Replaces a pending return.
    void DestroyWithDelay(float delay);
    void FinishDestroy();
    void CancelDestroy() { _destroyCoroutine.Stop(); }
    /// Moves the copy under the default root, at the source's size in the world.
    void SaveEffect(const EffectSpawnInfo& info) const;

private:
    EffectSpawnInfo _spawnInfo;
    RoutineHandle _destroyCoroutine;
    bool _isDestroyed = false;
};

class EffectsManager : public Singleton<EffectsManager> {
public:
    static constexpr const char* NoEffectWarning = "Can't find effect";

    /// The default spawn root, or else the pool's own object.
    Ref<SceneObject> DefaultTransform() const;
    /// Null when the info names no effect.
    std::shared_ptr<SpawnedEffect> PlayEffect(const EffectSpawnInfo& info, const Ref<SceneObject>& spawnTransform);
    void DestroyEffect(SpawnedEffect& effect) { effect.FinishDestroy(); }
    static void DestroyPermanently(SpawnedEffect& effect) { effect.FinishDestroy(); }
};

namespace EffectsUtils {

inline std::shared_ptr<SpawnedEffect> Spawn(const EffectSpawnInfo& info, const Ref<SceneObject>& spawnTransform) {
    return EffectsManager::Instance()->PlayEffect(info, spawnTransform);
}

} // namespace EffectsUtils

/// Spawns an effect where it stands, also while inactive.
class EffectSpawner : public Component {
public:
    EffectSpawnInfo Info;

    std::shared_ptr<SpawnedEffect> Spawn() const { return EffectsUtils::Spawn(Info, &GetSceneObject()); }
    void SpawnVoid() const { Spawn(); }
    const PoolPreloadInfo<ParticleSystem>& GetPoolPreloadInfo() const { return _poolPreloadInfo; }
    void Preload();

private:
    void WhenCreated() override;

    PoolPreloadInfo<ParticleSystem> _poolPreloadInfo;

    BOOST_DESCRIBE_CLASS(EffectSpawner, (Component), (Info), (), (_poolPreloadInfo))
};

class ScriptableEffectSpawner : public Asset {
public:
    const EffectSpawnInfo& SpawnInfo() const { return _spawnInfo; }
    /// Without a parent, under the default root.
    std::shared_ptr<SpawnedEffect> Spawn(Vector3 position, Quaternion rotation = {},
                                         const Ref<SceneObject>& parent = {}) const;

private:
    EffectSpawnInfo _spawnInfo;

    BOOST_DESCRIBE_CLASS(ScriptableEffectSpawner, (Asset), (), (), (_spawnInfo))
};

/// Plays several particle systems again.
class Effect : public Component {
public:
    void Replay() const;
    void ReloadParticleSystems() { _particleSystems = GetComponentsInChildren<ParticleSystem>(); }

private:
    std::vector<Ref<ParticleSystem>> _particleSystems;

    BOOST_DESCRIBE_CLASS(Effect, (Component), (), (), (_particleSystems))
};

class CompleteParticles : public Component {
public:
    /// The one created last.
    static inline AppStatic<Ref<CompleteParticles>> Instance;

    void SetActiveParticles(bool isEnable) const;

private:
    void WhenCreated() override { *Instance = this; }

    Ref<ParticleSystem> _particle;

    BOOST_DESCRIBE_CLASS(CompleteParticles, (Component), (), (), (_particle))
};

} // namespace framework
