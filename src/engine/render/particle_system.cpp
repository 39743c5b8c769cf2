/*
 * Runs a particle effect from a clock that starts at minus the delay and emits while it is within
 * the duration. Each late update moves the live particles, then turns the stretch of time just
 * passed into bursts and a steady flow, all of which go through Emit and its limit. Particles are
 * kept in world space, or in the object's space when they follow it; NewParticle, Unit and Draw
 * must agree on which.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/node.h"
#include "engine/core/context.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace {

/// Seeds each playing, so that two effects differ and the game's own stream is left alone.
const AppStatic<RandomStream> Seeds;

// Also bounds the loop in EmitDue, which takes one duration off the clock in each pass and would
// never end with zero.
constexpr float ShortestDuration = 0.01f;

Vector2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void ParticleSystem::Play(Children children) {
    for (const Ref<ParticleSystem>& system : Systems(children))
        system->Start();
}

void ParticleSystem::Stop(Children children) {
    for (const Ref<ParticleSystem>& system : Systems(children))
        system->_isEmitting = false;
}

void ParticleSystem::Clear(Children children) {
    for (const Ref<ParticleSystem>& system : Systems(children)) {
        system->_particles.clear();
        // Emission goes on after a clear; the flag only lets a later Start begin again instead of
        // returning early.
        system->_wasCleared = true;
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not saved for later. A count of zero or less adds
    // none.
    for (; count > 0 && ParticleCount() < _maxParticles; --count)
        _particles.push_back(NewParticle());
}

void ParticleSystem::Validate() const {
    if (_duration < ShortestDuration || _lifetime.min <= 0)
        throw ContentError("particles need a duration and a lifetime above 0");
    if (_rate < 0 || _drag < 0 || _delay < 0 || _maxParticles < 0)
        throw ContentError("the rate, drag, delay and number of particles cannot be negative");
    if (std::ranges::any_of(_bursts, [&](ParticleBurst burst) { return burst.time < 0 || burst.time >= _duration; }))
        throw ContentError("a burst must fall within the duration");
}

void ParticleSystem::Draw(DrawList& list, const Material& material) {
    if (!_followsObject)
        list.SetTransform(Matrix4(1));
    const float pixelsPerUnit = list.PixelsPerUnit();

    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float size = particle.size * (_sizeOverLife.IsEmpty() ? 1 : _sizeOverLife.Evaluate(life));
        Color color = particle.color * _colorOverLife.Evaluate(life);
        // With a fade-out of 0.25, a particle at 0.9 of its life keeps 0.1 / 0.25 = 0.4 of its
        // alpha; before 0.75 the clamp holds it at 1.
        color.a *= _fadeOut > 0 ? Clamp01((1 - life) / _fadeOut) : 1;

        Vector2 extent(size);
        Vector2 pivot(0.5f);
        AtlasRegion region;
        if (!_sprites.empty()) {
            const Sprite& sprite = *_sprites[particle.spriteIndex];
            const float longerSide = std::max(sprite.Size().x, sprite.Size().y);
            extent *= sprite.Size() / longerSide;
            pivot = sprite.Pivot();
            // Never asks for less than the starting size, so a shrinking particle does not need a
            // new raster scale as it goes.
            region = sprite.Region(list, std::max(size, particle.size) * pixelsPerUnit / longerSide);
        }

        const float path = _facesVelocity ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        const Vector2 right = Heading(particle.rotation + path);
        // Offsets run from the pivot along the right axis and its quarter turn anticlockwise, so
        // the sprite rotates about its pivot.
        const auto corner = [&](float u, float v) {
            const Vector2 offset = (Vector2(u, v) - pivot) * extent;
            return Vertex{particle.position + Vector3(right * offset.x + Vector2(-right.y, right.x) * offset.y, 0),
                          {u, v}};
        };
        list.AddQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, region, material.ToPaint(color));
    }
}

void ParticleSystem::WhenEnabled() {
    if (_playOnEnable)
        Start();
}

void ParticleSystem::WhenDisabled() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying())
        return;
    const float seconds = _useUnscaledTime ? std::min(Time::UnscaledDelta(), Time::MaxDelta()) : Time::Delta();
    // Moving comes before emitting, so new particles are first drawn at age 0 where they were
    // born.
    MoveParticles(seconds);
    if (_isEmitting)
        EmitDue(seconds);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Systems(Children children) {
    if (children == Children::Excluded)
        return {this};
    return GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
}

void ParticleSystem::Start() {
    if (_isEmitting && !_wasCleared)
        return;
    _isEmitting = true;
    _wasCleared = false;
    _time = -_delay;
    _owedParticles = 0;
    _random.Seed(Seeds->NextBits());
}

void ParticleSystem::MoveParticles(float seconds) {
    const float fall = _gravity * Unit() * seconds;
    // Exponential decay does not depend on the step length: a drag of 2 keeps about 0.37 of the
    // speed after 0.5 seconds, in one step or two.
    const float keptSpeed = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= fall;
        particle.velocity *= keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float from = _time;
    _time += seconds;
    EmitBetween(from, _time);
    // One step may span several rounds. With a duration of 1, going from 0.9 to 1.2 emits for the
    // last 0.1, wraps to 0.2 and emits for 0 to 0.2.
    while (_loop && _time >= _duration) {
        _time -= _duration;
        EmitBetween(0, _time);
    }
    _isEmitting = _time < _duration;
}

void ParticleSystem::EmitBetween(float from, float to) {
    // Half open, so a burst on the boundary of two steps fires in the second alone.
    const auto isDue = [&](float time) { return from <= time && time < to; };
    if (isDue(0))
        Emit(_burst);
    for (const ParticleBurst& burst : _bursts) {
        if (isDue(burst.time))
            Emit(burst.count);
    }

    // The fraction carries over: 10 a second at 0.016 seconds owes 0.16 a step, so the seventh
    // step reaches 1.12, emits one and keeps 0.12. Clamping leaves out the delay and time past the
    // end.
    _owedParticles += _rate * (Clamp(to, 0.0f, _duration) - Clamp(from, 0.0f, _duration));
    const int count = TruncateToInt(_owedParticles);
    _owedParticles -= static_cast<float>(count);
    Emit(count);
}

Particle ParticleSystem::NewParticle() {
    const Vector2 heading = Heading(Roll(_direction));
    const Vector2 inBox{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    const Matrix4 toSpace = _followsObject ? Matrix4(1) : GetSceneObject().LocalToWorld();
    // A w of 1 gives the position the object's translation; 0 keeps it out of the velocity. The
    // object's turn is added to the rotation only if the path does not set it, as the velocity has
    // been turned already.
    return {.position = toSpace * Vector4(heading * Roll(_radius) + inBox * _box, 0, 1),
            .velocity = toSpace * Vector4(heading * Roll(_speed), 0, 0),
            .lifetime = Roll(_lifetime),
            .size = Roll(_size) * Unit(),
            .rotation = Roll(_rotation) + glm::degrees(_facesVelocity ? 0 : std::atan2(-toSpace[1].x, toSpace[1].y)),
            .spin = Roll(_spin),
            .color = _colors.empty() ? _color : _color * _colors[RollIndex(_colors.size())],
            .spriteIndex = RollIndex(_sprites.size())};
}

float ParticleSystem::Unit() const {
    // Particles that follow the object are scaled by the list's transform when drawn, so scaling
    // them here would count it twice.
    return _followsObject ? 1 : glm::length(GetSceneObject().LocalToWorld()[1]);
}

} // namespace engine
