#pragma once

#include "engine/audio/audio_mixer.h"
#include "framework/runtime/singleton.h"
#include "framework/shell/audio/audio_system_pool.h"
#include "framework/utils/tween_utils.h"
#include "framework/values/changeable_value.h"
#include "game/game.h"

namespace game {

enum class MusicSnapshotState { Default, Popup };
BOOST_DESCRIBE_ENUM(MusicSnapshotState, Default, Popup)

struct MusicStateInfo {
    MusicSnapshotState State = MusicSnapshotState::Default;
    Required<AudioMixerSnapshot> Snapshot;

    BOOST_DESCRIBE_CLASS(MusicStateInfo, (), (State, Snapshot), (), ())
};

class MusicConfig : public Asset {
public:
    Required<AudioSystemUnit> MenuMusic, GameMusic, TutorialGameMusic;
    /// For each half of a cross-fade.
    TweenInfo MusicSwitchInfo;
    std::vector<MusicStateInfo> Snapshots;
    /// How long the mixer takes from one snapshot to another.
    float SwitchTime = 1;

    const MusicStateInfo* GetStateInfo(MusicSnapshotState state) const;
    void Validate() const;

    BOOST_DESCRIBE_CLASS(MusicConfig, (Asset),
                         (MenuMusic, GameMusic, TutorialGameMusic, MusicSwitchInfo, Snapshots, SwitchTime), (), ())
};

/// Chooses the tune, fades from one to the next, and turns the music down while a popup is open.
class MusicController : public Singleton<MusicController> {
public:
    ChangeableValue<MusicSnapshotState> SnapshotState;

    void Initialize() override;

    void PlayMenuMusic(bool shouldSmooth) { SwitchMusic(_config->MenuMusic, shouldSmooth); }
    void PlayGameMusic(bool shouldSmooth) { SwitchMusic(_config->GameMusic, shouldSmooth); }
    void PlayTutorialGameMusic(bool shouldSmooth) { SwitchMusic(_config->TutorialGameMusic, shouldSmooth); }
    /// Drops what is left of an earlier switch.
    void SwitchMusic(Ref<AudioSystemUnit> unit, bool shouldSmooth);

    void RefreshState();
    void SetSnapshot(const Ref<AudioMixerSnapshot>& snapshot);

private:
    Tween FadeVolume(float from, float to);

    Ref<MusicConfig> _config;
    Ref<AudioMixerSnapshot> _currentSnapshot;
    Ref<AudioSystemAudioSource> _music;
    Tween _musicVolumeTweener;
};

} // namespace game
