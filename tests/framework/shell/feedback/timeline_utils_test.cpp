/*
 * Checks how a timeline's audio tracks follow the sound and music switches. Muting has two parts:
 * the flags on the tracks, and the rebuilding of the player's graph that makes a change heard at
 * once. The tests look at both, through Muted for the flags and SourceFor for what is really
 * sounding. The cue times of the fixture's timeline decide how long each test runs before it
 * looks.
 */
#include "framework/shell/audio/timeline_utils.h"

#include "app/composition.h"
#include "framework/settings/config_registry.h"
#include "framework/shell/audio/audio_system.h"
#include "support/engine_test.h"

namespace framework {
namespace {

class TimelineUtilsTest : public EngineTest {
protected:
    TimelineUtilsTest() {
        // One track without sound and two audio tracks, with cues at 0.5 and 1.5 seconds of a
        // two-second timeline. Tests pick tracks by position: 0 is Marks, 1 is Click and 2 is
        // Whoosh.
        AddContent("Timelines/Two.asset", R"({"class": "TimelineAsset", "duration": 2, "tracks": [
            {"class": "TrackAsset", "name": "Marks"},
            {"class": "AudioTrack", "name": "Click", "cues": [{"time": 0.5, "clip": "Sounds/Ui/Button"}]},
            {"class": "AudioTrack", "name": "Whoosh", "cues": [{"time": 1.5, "clip": "Sounds/Ui/Whoosh"}]}]})");
        OnEveryStart([] {
            app::Compose();
            for (const char* path : {"Configs/Audio/MusicConfig", "Configs/Audio/SfxConfig"})
                Service<ConfigRegistry>().Add(Load<Asset>(path));
        });
    }

    Ref<TimelinePlayer> SpawnPlayer(const std::string& asset = "Timelines/Two") {
        return Spawn(R"({"TimelinePlayer": {"playableAsset": ")" + asset + R"("}})")->GetComponent<TimelinePlayer>();
    }

    // Gives one flag per output track, in the order of the asset.
    static std::vector<bool> Muted(const TimelinePlayer& player) {
        std::vector<bool> muted;
        for (const Ref<TrackAsset>& track : player.Timeline()->GetOutputTracks())
            muted.push_back(track->IsMuted());
        return muted;
    }
};

TEST_F(TimelineUtilsTest, SoundOffMutesTheAudioTracksAndOnRestoresThemWhereThePlayerStood) {
    const Ref<TimelinePlayer> player = SpawnPlayer();
    SfxAudioSystem& sfx = *SfxAudioSystem::Instance();
    ASSERT_TRUE(sfx.IsAudioEnabled());
    TimelineUtils::SwitchEnablingLikeSfx(*player);
    EXPECT_EQ(Muted(*player), (std::vector<bool>{false, false, false}));

    // Goes just past the cue at 0.5, so Click is sounding when the switch is changed.
    Run(0.6f);
    const Ref<TrackAsset> click = player->Timeline()->GetOutputTracks()[1];
    ASSERT_TRUE(player->SourceFor(*click)->IsPlaying());
    sfx.SwitchAudioAvailability();
    TimelineUtils::SwitchEnablingLikeSfx(*player);
    // Only audio tracks are muted, the change is heard at once, and the time is kept.
    EXPECT_EQ(Muted(*player), (std::vector<bool>{false, true, true}));
    // The rebuilt graph has no source for a muted track. A flag alone would have left Click
    // playing.
    EXPECT_FALSE(player->SourceFor(*click));
    // Rebuilding must not restart the timeline, or the cues already passed would sound again.
    EXPECT_NEAR(player->GetTime(), 0.6, 0.02);
    EXPECT_TRUE(player->IsPlaying());

    sfx.SwitchAudioAvailability();
    TimelineUtils::SwitchEnablingLikeSfx(*player);
    EXPECT_EQ(Muted(*player), (std::vector<bool>{false, false, false}));
    EXPECT_NEAR(player->GetTime(), 0.6, 0.02);
    // From 0.6 this reaches 1.6, past the cue at 1.5, so Whoosh shows that the restored track
    // really sounds.
    Run(1);
    EXPECT_TRUE(player->SourceFor(*player->Timeline()->GetOutputTracks()[2])->IsPlaying());
}

TEST_F(TimelineUtilsTest, MutingWithoutRebuildingWaitsForTheNextGraph) {
    const Ref<TimelinePlayer> player = SpawnPlayer();
    Run(0.2f);
    // The last argument turns off the rebuild: the flags change, but the running graph stays as it
    // was.
    TimelineUtils::SwitchMuting(*player, true, false);
    EXPECT_EQ(Muted(*player), (std::vector<bool>{false, true, true}));
    Run(0.4f);
    // At 0.6 seconds Click sounds although its track is muted, because the graph dates from before
    // the change.
    EXPECT_TRUE(player->SourceFor(*player->Timeline()->GetOutputTracks()[1])->IsPlaying());

    // The music's switch works the same way.
    MusicAudioSystem::Instance()->SwitchAudioAvailability();
    // The flags were already set, so only the rebuild makes a difference here: Click loses its
    // source.
    TimelineUtils::SwitchEnablingLikeAudio(*player);
    EXPECT_EQ(Muted(*player), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(player->SourceFor(*player->Timeline()->GetOutputTracks()[1]));
}

TEST_F(TimelineUtilsTest, APlayerOfAnotherAssetIsLeftAlone) {
    // This asset is a configuration and not a timeline, so the player has nothing to play and its
    // time stays at 0. Switching must neither fail on it nor replace the asset.
    const Ref<TimelinePlayer> player = SpawnPlayer("Configs/Audio/SfxConfig");
    Run(0.3f);
    SfxAudioSystem::Instance()->SwitchAudioAvailability();
    TimelineUtils::SwitchEnablingLikeSfx(*player);
    EXPECT_EQ(player->GetTime(), 0);
    EXPECT_EQ(player->PlayableAsset(), Load<Asset>("Configs/Audio/SfxConfig"));
}

} // namespace
} // namespace framework
