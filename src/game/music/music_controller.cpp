/*
 * Plays one piece of music at a time and chooses the mixer snapshot that suits the screens. A
 * change of the nesting index or a newly played source leads to RefreshState, which sets
 * SnapshotState, whose change event applies the snapshot. SwitchMusic works apart from this and
 * drives the volume, with one tween for both halves of a fade.
 */
#include "game/music/music_controller.h"

#include "framework/settings/config_registry.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/ui/screens/screens_manager.h"

namespace game {

namespace {

void PlayAlone(const Ref<AudioSystemUnit>& unit) {
    MusicAudioSystem::Instance()->StopAll();
    MusicAudioSystem::Instance()->Play(unit);
}

} // namespace

// The first entry for a state wins. The pointer leads into Snapshots, so it lasts only while that
// list is unchanged.
const MusicStateInfo* MusicConfig::GetStateInfo(MusicSnapshotState state) const {
    const auto found = std::ranges::find(Snapshots, state, &MusicStateInfo::State);
    return found == Snapshots.end() ? nullptr : &*found;
}

void MusicConfig::Validate() const {
    // RefreshState sets just these two states, and the handler in Initialize uses their entries
    // without a null check.
    if (!GetStateInfo(MusicSnapshotState::Default) || !GetStateInfo(MusicSnapshotState::Popup))
        throw ContentError("both Default and Popup need a snapshot");
}

void MusicController::Initialize() {
    _config = GetConfig<MusicConfig>();
    // Subscribed before the first RefreshState, so that a change made there is heard.
    SnapshotState.OnValueChangedEvent.Add(
        this, [this](MusicSnapshotState state) { SetSnapshot(_config->GetStateInfo(state)->Snapshot); });
    ScreensManager::Instance()->NestingIndex().OnValueChangedEvent.Add(this, [this] { RefreshState(); });
    MusicAudioSystem::Instance()->OnPlay.Add(this, [this](Ref<AudioSystemAudioSource> source) {
        _music = std::move(source);
        RefreshState();
    });
    RefreshState();
}

void MusicController::RefreshState() {
    const bool hasPopup = ScreensManager::Instance()->NestingIndex().Value() != 0;
    SnapshotState.SetValue(hasPopup ? MusicSnapshotState::Popup : MusicSnapshotState::Default);
}

void MusicController::SetSnapshot(const Ref<AudioMixerSnapshot>& snapshot) {
    // Until a source has been played, `_currentSnapshot` is left as it was.
    if (snapshot == _currentSnapshot || !_music)
        return;
    _currentSnapshot = snapshot;
    // Time counts as stopped within 0.001 of zero, and the snapshot then changes at once.
    const bool isPaused = std::abs(Time::Scale()) <= 0.001f;
    snapshot->TransitionTo(isPaused ? 0 : _config->SwitchTime);
}

void MusicController::SwitchMusic(Ref<AudioSystemUnit> unit, bool shouldSmooth) {
    // Has to be read before Kill ends the tween.
    const bool wasFading = _musicVolumeTweener.IsActive();
    _musicVolumeTweener.Kill();
    if (!shouldSmooth) {
        // Nothing else would lift the volume from where the fade left it.
        if (wasFading)
            MusicAudioSystem::Instance()->SetVolume(1);
        PlayAlone(unit);
        return;
    }
    const auto fadeIn = [this, unit] {
        PlayAlone(unit);
        _musicVolumeTweener = FadeVolume(0, 1);
    };
    // The new unit starts only at silence. Each half lasts the full Duration, so a Duration of 0.5
    // makes a switch of 1 in all.
    _musicVolumeTweener = FadeVolume(1, 0).OnComplete({this, fadeIn});
}

Tween MusicController::FadeVolume(float from, float to) {
    const TweenInfo& fade = _config->MusicSwitchInfo;
    const auto setVolume = [](float volume) { MusicAudioSystem::Instance()->SetVolume(volume); };
    return Tweens::FromTo(this, from, to, fade.Duration, setVolume).SetEase(fade.Curve);
}

} // namespace game
