/*
 * Plays a small timeline made in memory and checks, at chosen moments, which tracks sound and
 * where the player's time stands. The player builds a graph with a source for each audio track
 * that is not muted, and the tests look those sources up by track. Cue times and run lengths are
 * chosen together, so a change to one needs the others checked.
 */
#include "engine/timeline/timeline_player.h"
#include "support/engine_test.h"

namespace engine {

namespace {

/// Two audio tracks: a click at 0.1 s and a whoosh at 0.6 s; one second long.
constexpr std::string_view TwoSounds = R"({"class": "TimelineAsset", "duration": 1, "tracks": [
    {"class": "TrackAsset", "name": "Marks"},
    {"class": "AudioTrack", "name": "Click", "cues": [{"time": 0.1, "clip": "Sounds/Ui/Button"}]},
    {"class": "AudioTrack", "name": "Whoosh", "volume": 0.5,
     "cues": [{"time": 0.6, "clip": "Sounds/Ui/Whoosh", "volume": 0.8}]}]})";

class TimelineTest : public EngineTest {
protected:
    // Added before any test body, since spawning a player refers to the timeline by this path.
    TimelineTest() { AddContent("Timelines/Two.asset", std::string(TwoSounds)); }

    Ref<TimelinePlayer> SpawnPlayer(std::string_view fields = "") {
        // The extra fields follow the asset inside the same object, so they must begin with a
        // comma.
        return Spawn(fmt::format(R"({{"TimelinePlayer": {{"playableAsset": "Timelines/Two"{}}}}})", fields))
            ->GetComponent<TimelinePlayer>();
    }

    static Ref<AudioTrack> Track(const TimelinePlayer& player, int index) {
        // The index counts every output track. The plain track comes first, so the click is 1 and
        // the whoosh is 2.
        return player.Timeline()->GetOutputTracks().at(static_cast<std::size_t>(index)).As<AudioTrack>();
    }

    static bool IsSounding(const TimelinePlayer& player, int track) {
        const Ref<AudioSource> source = player.SourceFor(*Track(player, track));
        // A track left out of the graph has no source, which counts as silent.
        return source && source->IsPlaying();
    }
};

TEST_F(TimelineTest, EachAudioTrackPlaysItsSoundsAtTheirTimes) {
    const Ref<TimelinePlayer> player = SpawnPlayer();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Duration(), 1);
    // The stops are at 0.05, 0.15, 0.65 and 1.15 seconds: before the click at 0.1, just after it,
    // just after the whoosh at 0.6, and past the end at 1.
    Run(0.05f);
    EXPECT_FALSE(IsSounding(*player, 1));
    Run(0.1f);
    EXPECT_TRUE(IsSounding(*player, 1));
    EXPECT_FALSE(IsSounding(*player, 2));
    Run(0.5f);
    ASSERT_TRUE(IsSounding(*player, 2));
    // The volumes of track and cue multiply: 0.5 * 0.8.
    EXPECT_FLOAT_EQ(player->SourceFor(*Track(*player, 2))->Volume(), 0.4f);
    // Without wrapping, the end stops it and takes it back to the start.
    Run(0.5f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetTime(), 0);
}

TEST_F(TimelineTest, AMutedTrackIsLeftOutOnceTheGraphIsRebuilt) {
    const Ref<TimelinePlayer> player = SpawnPlayer(R"(, "wrapMode": "Loop")");
    Track(*player, 2)->SetMuted(true);
    // The graph was built before the change.
    EXPECT_TRUE(player->SourceFor(*Track(*player, 2)));
    // Moves the time away from zero, so that the check after the rebuild means something.
    Run(0.4f);
    player->RebuildGraph();
    EXPECT_EQ(player->GetTime(), 0);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->SourceFor(*Track(*player, 2)));
    // Passes 0.6, where the whoosh would have begun.
    Run(0.7f);
    EXPECT_FALSE(IsSounding(*player, 2));
    // Looping plays the first track's sound again.
    Run(0.45f);
    EXPECT_TRUE(IsSounding(*player, 1));
    // 0.7 + 0.45 = 1.15 seconds wraps round to about 0.15, just after the click.
    EXPECT_LT(player->GetTime(), 0.5);
}

TEST_F(TimelineTest, TimeRunsOnScaledOrUnscaledTimeAndHolds) {
    const Ref<TimelinePlayer> scaled = SpawnPlayer(R"(, "wrapMode": "Hold")");
    const Ref<TimelinePlayer> unscaled = SpawnPlayer(R"(, "timeUpdateMode": "UnscaledGameTime")");
    Time::SetScale(0.5f);
    Run(0.5f);
    // At half speed, half a second of real time is a quarter for the scaled player and a full half
    // for the unscaled one.
    EXPECT_NEAR(scaled->GetTime(), 0.25, 0.02);
    EXPECT_NEAR(unscaled->GetTime(), 0.5, 0.02);
    Time::SetScale(1);
    Run(1);
    // It would have reached 1.25, but holding stops it exactly at the duration, and it still
    // counts as playing.
    EXPECT_EQ(scaled->GetTime(), 1);
    EXPECT_TRUE(scaled->IsPlaying());

    scaled->Pause();
    scaled->SetTime(0.3);
    // A paused player keeps the time it was given, however long the game runs on.
    Run(0.2f);
    EXPECT_EQ(scaled->GetTime(), 0.3);
    scaled->Stop();
    EXPECT_EQ(scaled->GetTime(), 0);
}

TEST_F(TimelineTest, APlayerOfAnotherAssetPlaysNothing) {
    AddContent("Timelines/NotOne.asset", R"({"class": "AudioMixer", "groups": [{"name": "Master"}]})");
    const Ref<TimelinePlayer> player =
        Spawn(R"({"TimelinePlayer": {"playableAsset": "Timelines/NotOne"}})")->GetComponent<TimelinePlayer>();
    Run(0.5f);
    // The asset loads but is of another class, so the player has no timeline. It runs no time and
    // makes no child objects.
    EXPECT_FALSE(player->Timeline());
    EXPECT_EQ(player->GetTime(), 0);
    EXPECT_EQ(player->GetSceneObject().ChildCount(), 0);
}

TEST_F(TimelineTest, BadTimelinesAreRefused) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"class": "AudioTrack", "cues": [{"time": 0.1}]})", "/tracks/0/cues/0: \"clip\" is required"},
        {R"({"class": "AudioTrack", "cues": [{"time": -1, "clip": "Sounds/Ui/Button"}]})", "a cue's time"},
        {R"({"class": "AudioTrack", "volume": 2})", "a track's volume"},
    };
    for (int i = 0; const auto& [track, message] : cases) {
        // Each case has a path of its own, Bad0 to Bad2, so no load can meet the content of an
        // earlier one.
        const std::string path = fmt::format("Timelines/Bad{}", i++);
        AddContent(path + ".asset", fmt::format(R"({{"class": "TimelineAsset", "tracks": [{}]}})", track));
        // The content is added outside the lambda, so the error must come from loading it. Only a
        // part of the message is compared.
        EXPECT_THAT([&] { Load<TimelineAsset>(path); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
            << track;
    }
}

} // namespace

} // namespace engine
