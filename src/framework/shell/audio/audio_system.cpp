/*
 * Runs the audio systems: it checks the saved switch, hands units to a pool of sources and lets
 * raised pitches sink again. Initialize must come first, as it sets the config and save data that
 * the other methods read. Switching off mutes the mixer; the music system also pauses its sources
 * and queues what is asked for meanwhile.
 */
#include "framework/shell/audio/audio_system.h"

#include "framework/save/tolmira_save.h"
#include "framework/settings/config_registry.h"
#include "framework/shell/audio/audio_system_save_data.h"

namespace framework {

namespace {

constexpr float PitchTolerance = 1e-6f;

// The tolerance scales with the pitch, so for a start of 0 only an exact 0 counts, which the clamp
// in SetPitchValue does reach.
bool IsAtStartPitch(const Ref<AudioSystemUnit>& unit) {
    return std::abs(unit->PitchValue() - unit->PitchStartValue) <= PitchTolerance * std::abs(unit->PitchValue());
}

} // namespace

template <class T>
void AudioSystemBase<T>::Initialize() {
    _config = GetConfig<AudioSystemConfig>(ConfigKey());
    _saveData = &SaveDataImpl();
    // The flag is cleared as it is read, so the default does not overwrite a later choice.
    if (std::exchange(_saveData->IsFirstLaunch, false))
        _saveData->IsEnabled = _config->DefaultAvailability();
    if (!_implementation)
        _implementation = MakeOwned<DummyAudioSystemExternalImplementation>();
    // The mixer must be set first: Initialize makes sources that look up their output group in it.
    _pool->SetMixer(_config->Mixer());
    _pool->Initialize();
    RefreshVolume();
}

template <class T>
Ref<AudioSystemAudioSource> AudioSystemBase<T>::Play(Ref<AudioSystemUnit> unit) {
    if (!IsAudioEnabled() || !unit || unit->Clips.empty())
        return {};
    if (_config->HasDebug)
        LogInfo("====PLAY AUDIO: {}", unit->Name());
    // A unit is listed once, and its pitch is reset only on entry. The source then adds the
    // increase: with a start of 1 and an increase of 0.5, the first play sounds at 1.5 and one
    // right after it at 2.
    if (unit->HasPitch && std::ranges::count(_pitchUnits, unit) == 0) {
        unit->SetPitchValue(unit->PitchStartValue);
        _pitchUnits.push_back(unit);
    }
    return _pool->Play(unit);
}

template <class T>
void AudioSystemBase<T>::Stop(Ref<AudioSystemUnit> unit) {
    if (unit)
        _pool->ReleaseSource(unit);
}

template <class T>
void AudioSystemBase<T>::Stop(Ref<AudioSystemAudioSource> source) {
    _pool->ReleaseSource(source);
}

template <class T>
void AudioSystemBase<T>::StopAll() {
    _pool->ReleaseAllSources();
}

template <class T>
void AudioSystemBase<T>::PauseAll() {
    if (IsAudioEnabled())
        _pool->PauseAll();
    // Told even when audio is off. ResumeAll goes the other way round, with the session first.
    _implementation->SwitchSessionActivity(false);
}

template <class T>
void AudioSystemBase<T>::ResumeAll() {
    _implementation->SwitchSessionActivity(true);
    if (IsAudioEnabled())
        _pool->ResumeAll();
}

template <class T>
bool AudioSystemBase<T>::IsAudioEnabled() const {
    return _saveData->IsEnabled;
}

template <class T>
void AudioSystemBase<T>::SwitchAudioAvailability() {
    _saveData->IsEnabled = !_saveData->IsEnabled;
    RefreshVolume();
}

template <class T>
void AudioSystemBase<T>::SetVolume(float volume) {
    _pool->SetMasterVolume(volume);
}

template <class T>
void AudioSystemBase<T>::RefreshVolume() {
    SetVolume(IsAudioEnabled() ? 1 : 0);
}

template <class T>
void AudioSystemBase<T>::Update() {
    for (const Ref<AudioSystemUnit>& unit : _pitchUnits)
        unit->SetPitchValue(unit->PitchValue() - unit->PitchDicreasePerSecondValue * Time::Delta());
    std::erase_if(_pitchUnits, IsAtStartPitch);
}

// The template's bodies are in this file, so a further system needs its own instantiation here.
template class AudioSystemBase<MusicAudioSystem>;
template class AudioSystemBase<SfxAudioSystem>;

Ref<AudioSystemAudioSource> MusicAudioSystem::Play(Ref<AudioSystemUnit> unit) {
    Ref<AudioSystemAudioSource> source = AudioSystemBase::Play(unit);
    if (IsAudioEnabled())
        OnPlay.Raise(source);
    else
        _delayedUnits.push_back(unit);
    return source;
}

void MusicAudioSystem::StopAll() {
    AudioSystemBase::StopAll();
    // Otherwise music that was stopped while off would start at the next switch on.
    _delayedUnits.clear();
}

void MusicAudioSystem::SwitchAudioAvailability() {
    AudioSystemBase::SwitchAudioAvailability();
    if (!IsAudioEnabled())
        return Pool().PauseAll();
    Pool().ResumeAll();
    // The queue is emptied before the loop, so nothing that Play appends can disturb the vector
    // being walked.
    for (const Ref<AudioSystemUnit>& unit : std::exchange(_delayedUnits, {}))
        Play(unit);
}

AudioSystemSaveData& MusicAudioSystem::SaveDataImpl() const {
    return *TolmiraSave::Instance()->GetData<MusicAudioSaveData>();
}

AudioSystemSaveData& SfxAudioSystem::SaveDataImpl() const {
    return *TolmiraSave::Instance()->GetData<SfxAudioSaveData>();
}

} // namespace framework
