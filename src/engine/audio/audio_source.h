#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class AudioVoice;

/// Plays one clip at a time, equally loud from anywhere. It keeps its place in the clip by the engine's unscaled
/// clock, so it behaves the same with no audio device. Switching it off stops it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(Ref<AudioClip> clip);
    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// The rate of play, not below 0: at 2 a clip is an octave higher and half as long.
    void SetPitch(float pitch);
    bool IsLoop() const { return _isLoop; }
    void SetLoop(bool isLoop);
    Ref<AudioMixerGroup> Output() const { return _output; }
    void SetOutput(Ref<AudioMixerGroup> group) { _output = std::move(group); }

    /// Starts from the beginning. Does nothing without a clip, or while switched off.
    void Play();
    void Stop();
    void Pause();
    /// Goes on from where Pause left off; does nothing unless paused.
    void Resume();

    /// False while paused, and once the clip has run out.
    bool IsPlaying() const;
    /// The place in the clip in seconds; 0 when stopped.
    double PlaybackTime() const;

    void WhenLoaded() override;

protected:
    void WhenDisabled() override { Stop(); }
    void WhenPaused(bool isPaused) override;

private:
    enum class State { Stopped, Playing, Paused };

    void LateUpdate() override;

    double TimePlayed() const;
    void CatchUp();
    void UpdateVoice();
    float Gain() const;

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _isLoop = false;

    Ref<AudioMixerGroup> _output;
    State _state = State::Stopped;
    bool _isApplicationPaused = false;
    /// The place in the clip as of the clock time `_caughtUpAt`.
    double _place = 0;
    double _caughtUpAt = 0;
    /// Set from Play to the end of the frame's updates, when the device starts with the settings made meanwhile.
    bool _needsVoice = false;
    std::unique_ptr<AudioVoice> _voice;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (), (), (_clip, _volume, _pitch, _isLoop))
};

} // namespace engine
