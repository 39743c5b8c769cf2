/*
 * Keeps a clip's place by arithmetic on the unscaled clock and makes a voice follow it, without
 * asking the voice where it is. CatchUp folds the time since its last call into _place, so it runs
 * before pitch, loop or state change; otherwise the past stretch would be counted by the new
 * settings. Play only marks that a voice is needed, and UpdateVoice starts it or passes it the
 * current settings.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/node.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(Ref<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    CatchUp();
    _pitch = std::max(pitch, 0.0f);
}

void AudioSource::SetLoop(bool isLoop) {
    CatchUp();
    _isLoop = isLoop;
}

void AudioSource::Play() {
    Stop();
    if (!_clip || !IsActiveAndEnabled())
        return;
    _state = State::Playing;
    _needsVoice = true;
}

void AudioSource::Stop() {
    CatchUp();
    _state = State::Stopped;
    _place = 0;
    _needsVoice = false;
    _voice.reset();
}

void AudioSource::Pause() {
    CatchUp();
    if (_state == State::Playing)
        _state = State::Paused;
    UpdateVoice();
}

void AudioSource::Resume() {
    CatchUp();
    if (_state == State::Paused)
        _state = State::Playing;
}

bool AudioSource::IsPlaying() const {
    // Playing implies a clip: Play refuses to start without one, and SetClip stops first.
    return _state == State::Playing && (_isLoop || TimePlayed() < _clip->Length());
}

double AudioSource::PlaybackTime() const {
    if (_state == State::Paused)
        return _place;
    return IsPlaying() ? std::fmod(TimePlayed(), _clip->Length()) : 0;
}

void AudioSource::WhenLoaded() {
    if (_volume < 0 || _volume > 1 || _pitch < 0)
        throw ContentError("volume must be from 0 to 1, and pitch at least 0");
}

void AudioSource::WhenPaused(bool isPaused) {
    _isApplicationPaused = isPaused;
    UpdateVoice();
}

void AudioSource::LateUpdate() {
    // Before catching up, so that a clip shorter than the frame is still heard.
    UpdateVoice();
    CatchUp();
}

// From place 3, 2 seconds at pitch 1.5 give 6. This may pass the clip's end; PlaybackTime wraps
// it.
double AudioSource::TimePlayed() const {
    return _place + (Time::UnscaledNow() - _caughtUpAt) * _pitch;
}

void AudioSource::CatchUp() {
    if (_state == State::Playing && !IsPlaying()) {
        _state = State::Stopped;
        _needsVoice = false;
        // The device lags behind the clock, most of all after a slow frame.
        if (_voice)
            _voice->LetRingOut();
        _voice.reset();
    }
    // PlaybackTime still counts from the old _caughtUpAt, so the place is taken before the clock.
    _place = PlaybackTime();
    _caughtUpAt = Time::UnscaledNow();
}

void AudioSource::UpdateVoice() {
    if (!_voice && !_needsVoice)
        return;
    const AudioVoice::Settings settings{Gain(), _pitch, _isLoop, _state == State::Paused || _isApplicationPaused};
    // Cleared before Start, which may return null: the start is then not tried again, and the
    // place runs on without a voice.
    if (std::exchange(_needsVoice, false))
        _voice = AudioVoice::Start(*_clip, settings);
    else
        _voice->Apply(settings);
}

float AudioSource::Gain() const {
    if (!AudioListener::IsSoundHeard())
        return 0;
    return _output ? _volume * _output->Gain() : _volume;
}

} // namespace engine
