// Emits and moves small sprites. Lengths are in the units of its object, so an effect grows with its scale. It has a
// random stream of its own and runs the same whether it is drawn or not.
#pragma once

#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class Node;

/// A value drawn afresh for each particle; authored as [min, max], or as one number.
struct RandomRange {
    float min = 0, max = min;
};

void Read(const Node& node, RandomRange& range);

struct Particle {
    /// In world space, unless the system's particles follow its object.
    Vector3 position, velocity;
    float age = 0;
    /// Setting it to 0 removes the particle at the next step.
    float lifetime = 0;
    /// The longer side of its sprite.
    float size = 0;
    float rotation = 0, spin = 0;
    Color color;
    int spriteIndex = 0;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count))

class ParticleSystem : public Drawable {
public:
    enum class Children { Included, Excluded };

    /// Starts emitting from the beginning, unless it is emitting already and was not cleared. The first particles
    /// appear in the late update, so the object can still be placed and scaled.
    void Play(Children children = Children::Included);
    /// Ends emission; live particles finish.
    void Stop(Children children = Children::Included);
    /// Removes the live particles.
    void Clear(Children children = Children::Included);
    /// Adds particles at once, as far as there is room.
    void Emit(int count);

    bool IsEmitting() const { return _isEmitting; }
    /// Emitting, or some particle still lives.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// The live particles, which may be changed in place.
    std::span<Particle> Particles() { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    int MaxParticles() const { return _maxParticles; }

    /// Seconds of emission, or of one round of it when it loops.
    float Duration() const { return _duration; }
    Color StartColor() const { return _color; }
    void SetStartColor(Color color) { _color = color; }
    bool UsesUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool isUnscaled) { _useUnscaledTime = isUnscaled; }

    void Validate() const;
    void Draw(DrawList& list, const Material& material) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LateUpdate() override;

    std::vector<Ref<ParticleSystem>> Systems(Children children);
    void Start();
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void EmitBetween(float from, float to);
    Particle NewParticle();
    float Roll(RandomRange range) { return _random.Range(range.min, range.max); }
    int RollIndex(std::size_t count) { return _random.Range(0, static_cast<int>(count)); }
    /// The length, in the particles' space, of one of the object's units.
    float Unit() const;

    bool _playOnEnable = true;
    bool _loop = false;
    bool _useUnscaledTime = false;
    bool _followsObject = false;
    float _delay = 0;
    float _duration = 1;
    int _maxParticles = 200;

    /// Particles at the start, later bursts, and particles a second.
    int _burst = 0;
    std::vector<ParticleBurst> _bursts;
    float _rate = 0;

    /// They start this far out along their direction, and anywhere in a box of this size.
    RandomRange _radius;
    Vector2 _box;
    /// Degrees anticlockwise from the right.
    RandomRange _direction{0, 360};
    RandomRange _speed{1}, _lifetime{1}, _size{0.25f}, _rotation, _spin;
    /// Units a second squared, downwards.
    float _gravity = 0;
    /// The rate at which speed decays, a second.
    float _drag = 0;
    /// Turns the sprite's right axis along its path.
    bool _facesVelocity = false;

    /// Each particle takes one of the sprites (with none it is a square), and `color` times one of `colors`.
    std::vector<Required<Sprite>> _sprites;
    Color _color = Color::White();
    std::vector<Color> _colors;
    /// Factors over its life, from 0 to 1.
    Curve _sizeOverLife;
    Gradient _colorOverLife;
    /// The last share of its life, over which it fades away.
    float _fadeOut = 0;

    RandomStream _random;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _wasCleared = false;
    float _time = 0;
    float _owedParticles = 0;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Drawable), (), (),
                         (_playOnEnable, _loop, _useUnscaledTime, _followsObject, _delay, _duration, _maxParticles,
                          _burst, _bursts, _rate, _radius, _box, _direction, _speed, _lifetime, _size, _rotation, _spin,
                          _gravity, _drag, _facesVelocity, _sprites, _color, _colors, _sizeOverLife, _colorOverLife,
                          _fadeOut))
};

} // namespace engine
