/*
 * Plays a request as a particle effect whose particles are steered to the target. PlayRequest
 * spawns the effect, places it and subscribes to its ParticleHoming, which bends velocities every
 * LateUpdate and reports drops in the particle count. The first drop is the first landing, and
 * each drop bounces the target. The request finishes when the count reaches zero or when
 * CallWhenEnded sees the effect stop, whichever comes first.
 */
#include "framework/ui/currency/currency_particle_animation_controller.h"

#include "framework/runtime/delay_manager.h"

namespace framework {

namespace {

/// Turns the direction by the share `t` of the angle between the two, and moves the length evenly.
Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    const Vector3 start = Normalized(from), end = Normalized(to);
    // A zero vector has no direction to turn, so the two are blended linearly.
    if (start == Vector3() || end == Vector3())
        return glm::mix(from, to, t);

    // Rounding can push the dot product slightly past 1, where acos yields NaN.
    const float cosine = Clamp(glm::dot(start, end), -1.0f, 1.0f);
    Vector3 side = Normalized(end - start * cosine);
    // Parallel vectors leave no sideways part. For opposite ones any perpendicular will do: (1, 0,
    // 0) gets (0, 1, 0), and a vector along Z gets the X axis.
    if (side == Vector3())
        side = start.x == 0 && start.y == 0 ? Vector3(1, 0, 0) : Normalized(Vector3(-start.y, start.x, 0));
    const float angle = std::acos(cosine) * t;
    // From (1, 0, 0) to (0, 2, 0) with t at 0.5, the direction turns 45 degrees and the length
    // becomes 1.5.
    return (start * std::cos(angle) + side * std::sin(angle)) * glm::mix(glm::length(from), glm::length(to), t);
}

/// For an effect that emits nothing, or is taken away before its last particle ends.
Routine CallWhenEnded(Ref<ParticleSystem> effect, Ref<ParticleHoming> homing, Action callback) {
    const Life life = effect->CurrentLife();
    // Waits a frame before the first check, so the callback cannot run inside PlayRequest.
    do
        co_await Wait::NextFrame();
    while (life && effect->IsActiveAndEnabled() && (effect->IsPlaying() || homing->AliveParticles() > 0));
    callback();
}

} // namespace

void ParticleHoming::SetAliveParticles(int count) {
    if (count == _aliveParticles)
        return;
    // Raised once per drop, not per particle, and before the field changes: going from 5 to 2
    // raises it once, while listeners still read 5. A drop to 0 raises both events, this one
    // first.
    if (count < _aliveParticles)
        OnParticlesDecrease.Raise();
    _aliveParticles = count;
    if (count == 0)
        OnParticlesEmpty.Raise();
}

void ParticleHoming::WhenLoaded() {
    if (!_system)
        _system = GetComponent<ParticleSystem>();
    if (!_system)
        throw ContentError("there is no ParticleSystem to steer");
}

void ParticleHoming::LateUpdate() {
    SetAliveParticles(_system->ParticleCount());

    // Without a target the particles are drawn back to the emitter itself.
    const Vector3 target = _target ? _target->Position() : Position();
    const Vector3 fromEmitter = target - Position();
    const float emitterDistanceSquared = glm::dot(fromEmitter, fromEmitter) + 0.001f;
    int collisions = 0;
    for (Particle& particle : Particles()) {
        particle.velocity = Steer(particle, target, emitterDistanceSquared);
        if (glm::distance(particle.position, target) < _collisionRadius) {
            particle.lifetime = 0;
            ++collisions;
        }
    }
    // Raised only after the loop, so no listener runs while the particles are being changed.
    for (; collisions > 0; --collisions)
        OnCollide.Raise();
}

Vector3 ParticleHoming::Steer(const Particle& particle, Vector3 target, float emitterDistanceSquared) const {
    const Vector3 toTarget = target - particle.position;
    // Runs from 0.001 when flying straight away from the target to 2.001 when flying straight at
    // it, so it never cancels the urge entirely.
    const float alignment = glm::dot(Normalized(particle.velocity), Normalized(toTarget)) + 1.001f;
    // Grows as the distance departs from that between emitter and target. With the emitter 10 away
    // and the particle 6 away, heading straight in, it is about 64 * 2 = 128. Near the starting
    // distance it is close to 0 and _minVelocity takes over.
    const float urge = std::abs(emitterDistanceSquared - glm::dot(toTarget, toTarget)) * alignment;
    const Vector3 goal = particle.velocity + toTarget * (std::max(_minVelocity, urge) * _speed * 0.01f);

    // The share of the turn made this frame: a delta of 0.02 with a delay of 4 gives about 0.5.
    // The small addend avoids division by zero, and a delay of 0 turns fully at once.
    const Vector3 velocity = Slerp(particle.velocity, goal, Clamp01(Time::Delta() / (_homingDelay + 0.0001f) * 100));
    return glm::length(velocity) > _maxSpeed ? Normalized(velocity) * _maxSpeed : velocity;
}

void CurrencyParticleAnimationController::PlayRequest(const CurrencyAnimationSpawnInfo& spawnInfo,
                                                      std::shared_ptr<CurrencyRequest> request) {
    const auto settings = SettingsAs<CurrencyParticleAnimationSettings>();
    if (!settings)
        return CurrencyRequest::FinishNextFrame(std::move(request));

    const Ref<ParticleSystem> source = settings->Particle->MainParticle();
    // Set before Spawn, which takes no arguments.
    _particleSpawner->Info.SourceEffect = source;
    const Ref<ParticleSystem> effect = _particleSpawner->Spawn()->Effect;
    spawnInfo.Place(effect->GetSceneObject());
    effect->GetSceneObject().SetLocalScale(source->GetSceneObject().LocalScale());

    const Ref<ParticleHoming> homing = effect->GetComponent<CurrencyParticle>()->GetParticleHoming();
    // Shared because finish captures the list before it is filled below, yet must cancel what it
    // later holds.
    const auto subscriptions = std::make_shared<std::vector<Subscription>>();
    // Can be reached from both the empty event and CallWhenEnded; a second run changes nothing, as
    // the request gives up each callback on first use.
    const auto finish = [request, subscriptions] {
        for (Subscription& subscription : *subscriptions)
            subscription.Cancel();
        request->Finish();
    };
    *subscriptions = {
        homing->OnParticlesDecrease.Add([request] { request->ReportFirstLanding(); }),
        homing->OnParticlesDecrease.Add(this, &CurrencyParticleAnimationController::Land),
        homing->OnParticlesEmpty.Add(finish),
    };
    homing->SetTarget(TargetCurrencyPoint());
    DelayManager::Instance()->StartRoutine(CallWhenEnded(effect, homing, finish));
}

void CurrencyParticleAnimationController::Land() {
    const auto settings = SettingsAs<CurrencyParticleAnimationSettings>();
    // Passes no point, so the bounce goes to the target point.
    BounceTargetPoint();
    if (settings->CollideSound)
        settings->CollideSound->PlayAsEffect();
    (*GameImpactInfo::Vibrate)(settings->CollideImpactFeedback);
}

} // namespace framework
