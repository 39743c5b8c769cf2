// Coins as one particle effect, whose particles home in on the target.
#pragma once

#include "framework/scene_kit/feedback/effects.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/ui/currency/currency_animation_controller_base.h"

namespace framework {

/// Steers a system's particles, which must be in world space, towards a target.
class ParticleHoming : public Component {
public:
    /// For each particle that ends by reaching the target.
    Event<> OnCollide;
    Event<> OnParticlesEmpty;
    /// Once a frame at most, while AliveParticles is still the old count.
    Event<> OnParticlesDecrease;

    const Ref<SceneObject>& Target() const { return _target; }
    void SetTarget(Ref<SceneObject> target) { _target = std::move(target); }
    std::span<Particle> Particles() const { return _system->Particles(); }
    int AliveParticles() const { return _aliveParticles; }
    void SetAliveParticles(int count);

    void WhenLoaded() override;

private:
    void WhenEnabled() override { SetAliveParticles(_system->ParticleCount()); }
    void LateUpdate() override;
    Vector3 Steer(const Particle& particle, Vector3 target, float emitterDistanceSquared) const;

    /// By default, its own object.
    Ref<SceneObject> _target;
    float _speed = 150;
    float _maxSpeed = 1200;
    float _homingDelay = 10;
    float _minVelocity = 0;
    /// A particle that comes nearer to the target than this ends there.
    float _collisionRadius = 0;
    /// By default, the one on the same object.
    Ref<ParticleSystem> _system;

    int _aliveParticles = 0;

    BOOST_DESCRIBE_CLASS(ParticleHoming, (Component), (), (),
                         (_target, _speed, _maxSpeed, _homingDelay, _minVelocity, _collisionRadius, _system))
};

/// Lies on the same object as its main system.
class CurrencyParticle : public Component {
public:
    Ref<ParticleHoming> GetParticleHoming() const { return _particleHoming; }
    Ref<ParticleSystem> MainParticle() const { return _mainParticle; }

private:
    Required<ParticleHoming> _particleHoming;
    Required<ParticleSystem> _mainParticle;

    BOOST_DESCRIBE_CLASS(CurrencyParticle, (Component), (), (), (_particleHoming, _mainParticle))
};

class CurrencyParticleAnimationSettings : public CurrencyAnimationSettingsBase {
public:
    Required<CurrencyParticle> Particle;
    Ref<ISoundUnit> CollideSound;
    ImpactFeedback CollideImpactFeedback = ImpactFeedback::None;

    BOOST_DESCRIBE_CLASS(CurrencyParticleAnimationSettings, (CurrencyAnimationSettingsBase),
                         (Particle, CollideSound, CollideImpactFeedback), (), ())
};

/// Every drop in the number of particles is a landing. A request's own count and target are not used.
class CurrencyParticleAnimationController : public CurrencyAnimationControllerBase {
    void PlayRequest(const CurrencyAnimationSpawnInfo& spawnInfo, std::shared_ptr<CurrencyRequest> request) override;
    void Land();

    Required<EffectSpawner> _particleSpawner;

    BOOST_DESCRIBE_CLASS(CurrencyParticleAnimationController, (CurrencyAnimationControllerBase), (), (),
                         (_particleSpawner))
};

} // namespace framework
