/*
 * Sets the mute flag on the audio tracks of a player's timeline, either to a given value or from
 * whether the effects or music system is enabled. The two system-based functions end in
 * SwitchMuting, which does the work on the tracks and the player.
 */
#include "framework/shell/audio/timeline_utils.h"

#include "framework/shell/audio/audio_system.h"

namespace framework {

void TimelineUtils::SwitchMuting(TimelinePlayer& player, bool isActive, bool withRebuilding) {
    const Ref<TimelineAsset> timeline = player.Timeline();
    if (!timeline)
        return;
    for (const Ref<TrackAsset>& track : timeline->GetOutputTracks())
        if (const Ref<AudioTrack> audio = track.As<AudioTrack>())
            audio->SetMuted(isActive);
    if (withRebuilding) {
        // Read before the rebuild, so that it can be put back afterwards.
        const double time = player.GetTime();
        player.RebuildGraph();
        player.SetTime(time);
    }
}

void TimelineUtils::SwitchEnablingLikeSfx(TimelinePlayer& player, bool withRebuilding) {
    const Ref<SfxAudioSystem> system = SfxAudioSystem::Instance();
    // A missing system counts as switched off, so the tracks are then muted.
    SwitchMuting(player, !(system && system->IsAudioEnabled()), withRebuilding);
}

void TimelineUtils::SwitchEnablingLikeAudio(TimelinePlayer& player, bool withRebuilding) {
    const Ref<MusicAudioSystem> system = MusicAudioSystem::Instance();
    SwitchMuting(player, !(system && system->IsAudioEnabled()), withRebuilding);
}

} // namespace framework
