#pragma once

#include "engine/core/curve.h"
#include "engine/physics/collider_2d.h"
#include "framework/shell/audio/audio_system_pool.h"

namespace framework {

/// A sound effect that is the quieter the further it is from the centre of the game, and unheard beyond its collider.
class Sound3dSfxSource : public Component {
public:
    /// What becomes of a playing sound when the component is switched off.
    enum class DisableType { None, ForgetUnit, Stop };
    BOOST_DESCRIBE_NESTED_ENUM(DisableType, None, ForgetUnit, Stop)

    void Play();
    void Stop();
    /// The unit for the next play.
    void SetSounds(Ref<AudioSystemUnit> unit) { _currentAudioUnit = std::move(unit); }
    /// Lets the sound play on by itself.
    void ForgetPreviousUnit() { _unit = nullptr; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsPlaying() const { return _unit && _unit->IsPlaying(); }

    void WhenLoaded() override;

protected:
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { Stop(); }

private:
    void Update() override;
    void RecalculateVolume();

    Ref<AudioSystemUnit> _sound;
    /// From the edge of hearing, 0, to the collider's centre, 1.
    Curve _volumeCurve = Curve::Linear();
    /// Without one, the object's own.
    Ref<CircleCollider2D> _sourceCollider;
    /// Plays by itself, a frame after the start.
    bool _loop = false;
    DisableType _disableType = DisableType::ForgetUnit;

    Ref<AudioSystemUnit> _currentAudioUnit;
    Ref<AudioSystemAudioSource> _unit;
    float _volume = 0;
    float _size = 0;

    BOOST_DESCRIBE_CLASS(Sound3dSfxSource, (Component), (), (),
                         (_sound, _volumeCurve, _sourceCollider, _loop, _disableType))
};

} // namespace framework
