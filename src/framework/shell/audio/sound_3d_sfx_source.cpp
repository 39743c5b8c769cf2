/*
 * Plays an effect whose volume follows the distance between its collider and the game's centre
 * point. The collider is only a measure: its radius is read at the start, and then it is disabled.
 * Update adjusts the volume until the source is free.
 */
#include "framework/shell/audio/sound_3d_sfx_source.h"

#include "framework/runtime/delay_manager.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/state/game_container.h"

namespace framework {

void Sound3dSfxSource::WhenLoaded() {
    if (!_sourceCollider)
        _sourceCollider = GetComponent<CircleCollider2D>();
    if (!_sourceCollider)
        throw ContentError("a Sound3dSfxSource needs a CircleCollider2D, as far as which it is heard");
}

void Sound3dSfxSource::WhenStarted() {
    _currentAudioUnit = _sound;
    // Read once, so later changes of scale do not count.
    _size = _sourceCollider->Radius() * std::abs(_sourceCollider->GetSceneObject().Scale().x);
    _sourceCollider->SetEnabled(false);
    if (_loop)
        DelayManager::Instance()->ExecuteInOneFrame({this, &Sound3dSfxSource::Play});
}

void Sound3dSfxSource::WhenDisabled() {
    if (_disableType == DisableType::Stop)
        Stop();
    else if (_disableType == DisableType::ForgetUnit)
        ForgetPreviousUnit();
}

void Sound3dSfxSource::Play() {
    if (!_currentAudioUnit)
        return;
    Stop();
    _unit = SfxAudioSystem::Instance()->Play(_currentAudioUnit);
    // At once, since the source has just been given the unit's own volume.
    RecalculateVolume();
}

void Sound3dSfxSource::Stop() {
    // Forgotten as it is stopped, so that Update does not overwrite the fading volume.
    if (_unit)
        SfxAudioSystem::Instance()->Stop(std::exchange(_unit, nullptr));
}

void Sound3dSfxSource::SetVolume(float volume) {
    _volume = volume;
    if (_unit)
        _unit->Source().SetVolume(volume);
}

void Sound3dSfxSource::Update() {
    if (!_unit)
        return;
    if (_unit->IsFree())
        Stop();
    else
        RecalculateVolume();
}

void Sound3dSfxSource::RecalculateVolume() {
    const Ref<SceneObject> center = GameContainer::Instance()->PlayableGameCenterPoint();
    const float distance = glm::distance(center ? center->Position() : Vector3(), _sourceCollider->Position());
    // With a size of 10, a distance of 2.5 reads the curve at 0.75. A size of 0 never reaches the
    // division.
    SetVolume(distance < _size ? _volumeCurve.Evaluate(1 - distance / _size) : 0);
}

} // namespace framework
