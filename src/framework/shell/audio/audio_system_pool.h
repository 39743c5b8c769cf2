// The reusable sources on which an audio system plays its units.
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/shell/audio/audio_system_unit.h"

namespace framework {

/// Plays one unit at a time, and fades it out when stopped.
class AudioSystemAudioSource : public Component {
public:
    AudioSource& Source() const { return *_audioSource; }
    Ref<AudioSystemUnit> CurrentUnit() const { return _currentUnit; }
    bool IsPlaying() const { return _audioSource->IsPlaying(); }
    bool IsStopping() const { return _stopRoutine.IsRunning(); }
    bool IsFree() const { return !IsPlaying() && !IsStopping() && !_isPaused; }
    /// When the current unit was started, on the unscaled clock.
    double StartedAt() const { return _startedAt; }

    void Play(Ref<AudioSystemUnit> unit);
    void Stop();
    void Pause();
    void Resume();
    /// Runs once, when the next stop is complete.
    void SetOnStopped(Action callback) { _onStopped = std::move(callback); }

private:
    Routine FadeAndStop();

    Required<AudioSource> _audioSource;

    Ref<AudioSystemUnit> _currentUnit;
    RoutineHandle _stopRoutine;
    Action _onStopped;
    double _startedAt = 0;
    bool _isPaused = false;

    BOOST_DESCRIBE_CLASS(AudioSystemAudioSource, (Component), (), (), (_audioSource))
};

/// Sources routed into one mixer. It grows when all are busy, and never shrinks.
///
/// A sound asked for again within `repeatWindow` seconds of its last start is not started once more, so that a burst
/// of the same effect, such as robots landing together, is heard as one and does not sum towards full scale. Each
/// start of a loop or of a rising pitch still sounds, since those are held or climb on purpose.
class AudioSystemPool : public Component {
public:
    static constexpr std::string_view MasterMixerGroupVolumeKey = "Master";
    static constexpr std::string_view AdditionalMixerGroupId = "Additional";

    Ref<AudioMixer> Mixer() const { return _mixer; }
    void SetMixer(Ref<AudioMixer> mixer) { _mixer = std::move(mixer); }
    const std::vector<Ref<AudioSystemAudioSource>>& Sources() const { return _sources; }

    void Initialize();
    Ref<AudioSystemAudioSource> FreeSource();
    /// No source when the unit was started within the repeat window.
    Ref<AudioSystemAudioSource> Play(Ref<AudioSystemUnit> unit);
    /// Stops the first source that plays the unit and is not stopping yet.
    void ReleaseSource(Ref<AudioSystemUnit> unit);
    void ReleaseSource(Ref<AudioSystemAudioSource> source);
    void ReleaseAllSources();
    void PauseAll();
    void ResumeAll();
    /// From 0 to 1.
    void SetMasterVolume(float volume);

private:
    Ref<AudioSystemAudioSource> CreateSource();
    bool IsRepeat(const Ref<AudioSystemUnit>& unit) const;

    /// How many sources are made at the start.
    int _sourcesLimit = 0;
    /// In seconds; 0 lets every start sound.
    float _repeatWindow = 0;
    Required<AudioSystemAudioSource> _audioSourcePrefab;

    Ref<AudioMixer> _mixer;
    std::vector<Ref<AudioSystemAudioSource>> _sources;

    BOOST_DESCRIBE_CLASS(AudioSystemPool, (Component), (), (), (_sourcesLimit, _repeatWindow, _audioSourcePrefab))
};

} // namespace framework
