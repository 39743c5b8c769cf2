// The two audio systems, for music and for effects: `SfxAudioSystem::Instance()->Play(_sound)`. Each has its own
// switch, which is saved, and its own mixer.
#pragma once

#include "framework/runtime/singleton.h"
#include "framework/shell/audio/audio_system_pool.h"

namespace framework {

class AudioSystemSaveData;

class AudioSystemConfig : public Asset {
public:
    /// Logs every play.
    bool HasDebug = false;

    bool IsMainSystem() const { return _isMainSystem; }
    /// Whether the system is on at the first launch.
    bool DefaultAvailability() const { return _defaultAvailability; }
    Ref<AudioMixer> Mixer() const { return _mixer; }

private:
    bool _isMainSystem = false;
    bool _defaultAvailability = true;
    Required<AudioMixer> _mixer;

    BOOST_DESCRIBE_CLASS(AudioSystemConfig, (Asset), (HasDebug), (), (_isMainSystem, _defaultAvailability, _mixer))
};

/// Told when audio is paused or resumed as a whole, for a platform whose programs share one audio session.
class AudioSystemExternalImplementation : public Object {
public:
    virtual void SwitchSessionActivity(bool isActive) = 0;

private:
    BOOST_DESCRIBE_CLASS(AudioSystemExternalImplementation, (), (), (), ())
};

class DummyAudioSystemExternalImplementation : public AudioSystemExternalImplementation {
public:
    void SwitchSessionActivity(bool /*isActive*/) override {}

private:
    BOOST_DESCRIBE_CLASS(DummyAudioSystemExternalImplementation, (AudioSystemExternalImplementation), (), (), ())
};

template <class T>
class AudioSystemBase : public SingletonMonoBehaviour<T> {
public:
    void Initialize() override;

    /// No source when the system is off, the unit is empty or has no clips, or the pool has just started it.
    virtual Ref<AudioSystemAudioSource> Play(Ref<AudioSystemUnit> unit);
    /// Stops one source of the unit.
    void Stop(Ref<AudioSystemUnit> unit);
    void Stop(Ref<AudioSystemAudioSource> source);
    virtual void StopAll();
    void PauseAll();
    void ResumeAll();

    bool IsAudioEnabled() const;
    virtual void SwitchAudioAvailability();
    void SetVolume(float volume);
    void RefreshVolume();

    AudioSystemPool& Pool() const { return *_pool; }

private:
    virtual std::string ConfigKey() const = 0;
    virtual AudioSystemSaveData& SaveDataImpl() const = 0;

    void Update() override;

    Required<AudioSystemPool> _pool;
    Owned<AudioSystemExternalImplementation> _implementation;

    Ref<AudioSystemConfig> _config;
    AudioSystemSaveData* _saveData = nullptr;
    /// The rising-pitch units that are above their start.
    std::vector<Ref<AudioSystemUnit>> _pitchUnits;

    BOOST_DESCRIBE_CLASS(AudioSystemBase, (SingletonMonoBehaviour<T>), (), (), (_pool, _implementation))
};

/// What is asked for while music is off starts when it is switched on.
class MusicAudioSystem : public AudioSystemBase<MusicAudioSystem> {
public:
    static constexpr std::string_view AudioKey = "audio";

    /// The source is empty for a unit that could not be played.
    Event<Ref<AudioSystemAudioSource>> OnPlay;

    Ref<AudioSystemAudioSource> Play(Ref<AudioSystemUnit> unit) override;
    void StopAll() override;
    void SwitchAudioAvailability() override;

private:
    std::string ConfigKey() const override { return "Music"; }
    AudioSystemSaveData& SaveDataImpl() const override;

    std::vector<Ref<AudioSystemUnit>> _delayedUnits;

    BOOST_DESCRIBE_CLASS(MusicAudioSystem, (AudioSystemBase<MusicAudioSystem>), (), (), ())
};

class SfxAudioSystem : public AudioSystemBase<SfxAudioSystem> {
public:
    static constexpr std::string_view SfxKey = "sfx";

private:
    std::string ConfigKey() const override { return "Sfx"; }
    AudioSystemSaveData& SaveDataImpl() const override;

    BOOST_DESCRIBE_CLASS(SfxAudioSystem, (AudioSystemBase<SfxAudioSystem>), (), (), ())
};

extern template class AudioSystemBase<MusicAudioSystem>;
extern template class AudioSystemBase<SfxAudioSystem>;

} // namespace framework
