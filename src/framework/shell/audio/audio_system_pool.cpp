/*
 * Plays units on reusable sources and sets the mixer's volume. The pool's Play drops a repeat,
 * stops the unit to be replaced and then takes a free source or makes one, which sets itself up
 * from the unit. Stopping is a routine that may last several frames, and its source is not free
 * until that ends.
 */
#include "framework/shell/audio/audio_system_pool.h"

#include "engine/core/random.h"

namespace framework {

namespace {

/// The volume that comes to a mixer's silence.
constexpr float MinVolume = 0.0001f;

/// Clips are drawn from a stream of their own, so that a game is the same with the sound on or off.
AppStatic<RandomStream> ClipChoice;

} // namespace

void AudioSystemAudioSource::Play(Ref<AudioSystemUnit> unit) {
    _currentUnit = unit;
    if (unit->HasPitch)
        unit->SetPitchValue(unit->PitchValue() + unit->PitchIncreaseValue);
    // Set for a unit without pitch too, since a reused source may still have the last unit's
    // pitch.
    _audioSource->SetPitch(unit->HasPitch ? unit->PitchValue() : 1);
    // Clips must not be empty here; the audio system's Play turns such units away.
    _audioSource->SetClip(unit->Clips.at(ClipChoice->Range(0, static_cast<int>(unit->Clips.size()))));
    _audioSource->SetVolume(unit->Volume);
    _audioSource->SetLoop(unit->IsLoop);
    _audioSource->Play();
    _startedAt = Time::UnscaledNow();
}

void AudioSystemAudioSource::Stop() {
    // A second stop during a fade is ignored, so the fade does not start over.
    if (_currentUnit && !IsStopping())
        _stopRoutine = StartRoutine(FadeAndStop());
}

void AudioSystemAudioSource::Pause() {
    // A free source must not be marked as paused, or it would no longer count as free.
    if (IsFree() || _isPaused)
        return;
    _isPaused = true;
    _audioSource->Pause();
}

void AudioSystemAudioSource::Resume() {
    if (std::exchange(_isPaused, false))
        _audioSource->Resume();
}

Routine AudioSystemAudioSource::FadeAndStop() {
    const float startVolume = _audioSource->Volume();
    // Lets a source that was paused before the stop go through its fade. A pause during the fade
    // sets the flag again and holds the volume.
    _isPaused = false;
    // The step is per frame, not per second: a factor of 0.2 takes about five frames. Without
    // IsSaveStop the loop is skipped and the sound is cut at once.
    while (_currentUnit->IsSaveStop && _audioSource->Volume() > 0) {
        co_await Wait::NextFrame();
        if (!_isPaused)
            _audioSource->SetVolume(_audioSource->Volume() - startVolume * _currentUnit->StopFactor);
    }
    _audioSource->Stop();
    _audioSource->SetVolume(startVolume);
    _currentUnit = nullptr;
    // Taken out before it is called, so a callback may set the next one without losing it.
    std::exchange(_onStopped, {})();
}

void AudioSystemPool::Initialize() {
    for (int i = 0; i < std::max(_sourcesLimit, 1); ++i)
        CreateSource();
}

Ref<AudioSystemAudioSource> AudioSystemPool::CreateSource() {
    Ref<AudioSystemAudioSource> source = Instantiate(_audioSourcePrefab, &GetSceneObject());
    source->Source().SetOutput(_mixer->FindGroup(AdditionalMixerGroupId));
    return _sources.emplace_back(source);
}

Ref<AudioSystemAudioSource> AudioSystemPool::FreeSource() {
    const auto found = std::ranges::find_if(_sources, [](const auto& source) { return source->IsFree(); });
    return found != _sources.end() ? *found : CreateSource();
}

bool AudioSystemPool::IsRepeat(const Ref<AudioSystemUnit>& unit) const {
    if (_repeatWindow <= 0 || unit->IsLoop || unit->HasPitch)
        return false;
    // The same clock as StartedAt. With a window of 0.05, a start at 10.00 drops a request at
    // 10.03 but not one at 10.06; a dropped request does not extend the window.
    const double now = Time::UnscaledNow();
    return std::ranges::any_of(_sources, [&](const auto& source) {
        return source->CurrentUnit() == unit && source->IsPlaying() && !source->IsStopping() &&
               now - source->StartedAt() < _repeatWindow;
    });
}

Ref<AudioSystemAudioSource> AudioSystemPool::Play(Ref<AudioSystemUnit> unit) {
    // Checked before Replace, so a dropped play does not stop the other unit.
    if (IsRepeat(unit))
        return {};
    if (unit->Replace)
        ReleaseSource(unit->Replace);
    Ref<AudioSystemAudioSource> source = FreeSource();
    source->Play(unit);
    return source;
}

void AudioSystemPool::ReleaseSource(Ref<AudioSystemUnit> unit) {
    const auto found = std::ranges::find_if(_sources, [&](const auto& source) {
        // A source that has played to its end keeps its CurrentUnit, hence the IsPlaying test.
        return source->CurrentUnit() == unit && source->IsPlaying() && !source->IsStopping();
    });
    if (found != _sources.end())
        ReleaseSource(*found);
}

void AudioSystemPool::ReleaseSource(Ref<AudioSystemAudioSource> source) {
    if (source)
        source->Stop();
}

void AudioSystemPool::ReleaseAllSources() {
    // A stop's callback may play something, and so add a source.
    for (const auto& source : std::vector(_sources))
        source->Stop();
}

void AudioSystemPool::PauseAll() {
    for (const auto& source : _sources)
        source->Pause();
}

void AudioSystemPool::ResumeAll() {
    for (const auto& source : _sources)
        source->Resume();
}

void AudioSystemPool::SetMasterVolume(float volume) {
    // In decibels: 1 gives 0, and 0.5 about -6. A volume of 0 is raised to MinVolume, so -80, as
    // its logarithm has no finite value.
    _mixer->SetExposedVolume(MasterMixerGroupVolumeKey, 20 * std::log10(Clamp(volume, MinVolume, 1.0f)));
}

} // namespace framework
