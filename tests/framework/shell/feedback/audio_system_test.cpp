/*
 * Checks the effects and music systems: volume, the pool of sources, fading, pitch, and switching
 * sound off and on. Each start of the application composes it and registers the two audio
 * configurations. Tests write small units as content, play them, and look at the sources that Play
 * returns or the pool holds. Fades and pitch change with time, so the expected values depend on
 * the frames or seconds run in between.
 */
#include "framework/shell/audio/audio_system.h"

#include "app/composition.h"
#include "framework/settings/config_registry.h"
#include "framework/shell/audio/sound_3d_sfx_source.h"
#include "support/engine_test.h"

namespace framework {
namespace {

class AudioSystemTest : public EngineTest {
protected:
    AudioSystemTest() {
        OnEveryStart([] {
            app::Compose();
            for (const char* path : {"Configs/Audio/MusicConfig", "Configs/Audio/SfxConfig"})
                Service<ConfigRegistry>().Add(Load<Asset>(path));
        });
    }

    /// A unit with a long clip.
    Ref<AudioSystemUnit> Unit(const std::string& name, const std::string& fields = "") {
        // `fields` holds further JSON members without a leading comma. With "isLoop" given, the
        // text ends in `"clips": ["Sounds/Music/Menu"], "isLoop": true}`.
        AddContent(name + ".asset", R"({ "class": "AudioSystemUnit", "clips": ["Sounds/Music/Menu"])" +
                                        (fields.empty() ? "" : ", " + fields) + "}");
        return Load<AudioSystemUnit>(name);
    }
    static SfxAudioSystem& Sfx() { return *SfxAudioSystem::Instance(); }
    static MusicAudioSystem& Music() { return *MusicAudioSystem::Instance(); }
};

TEST_F(AudioSystemTest, VolumeBecomesDecibels) {
    // Half the volume is 20 * log10(0.5), about -6.02 decibels. Zero has no logarithm and gets the
    // floor of -80, and 3 is held to full volume, which is 0 decibels.
    for (auto [volume, decibels] : {std::pair(0.5f, -6.02f), {0.0f, -80.0f}, {3.0f, 0.0f}}) {
        Sfx().SetVolume(volume);
        EXPECT_NEAR(Sfx().Pool().Mixer()->ExposedVolume("Master"), decibels, 0.01f);
    }
}

TEST_F(AudioSystemTest, BusySourcesMakeThePoolGrowAndStoppedOnesAreReused) {
    const auto unit = Unit("Cut", R"("isSaveStop": false)");
    // Each source is still busy when the next start comes, so the pool has to add one each time.
    const auto first = Music().Play(unit), second = Music().Play(unit), third = Music().Play(unit);
    EXPECT_THAT(Music().Pool().Sources(), testing::ElementsAre(first, second, third));

    // Stops just one of the three sources. With "isSaveStop" false it is free at once, so the next
    // Play gets it back without a frame in between.
    Music().Stop(unit);
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_EQ(Music().Play(unit), first);
    EXPECT_FALSE(Music().Play(nullptr));
}

TEST_F(AudioSystemTest, AnEffectStartedAgainAtOnceIsHeardAsOne) {
    const auto unit = Unit("Landing"), loop = Unit("Hum", R"("isLoop": true)");
    // Counts only the sources still playing this unit, since stopped ones remain in the pool.
    const auto playing = [&](const Ref<AudioSystemUnit>& of) {
        return std::ranges::count_if(Sfx().Pool().Sources(), [&](const auto& source) {
            return source->CurrentUnit() == of && source->IsPlaying();
        });
    };
    const auto first = Sfx().Play(unit);
    ASSERT_TRUE(first);
    // These starts fall in the same frame as the first, so they get no source at all.
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(Sfx().Play(unit));
    Sfx().Play(loop);
    Sfx().Play(loop);
    EXPECT_EQ(playing(unit), 1);
    EXPECT_EQ(playing(loop), 2);

    // A loop is held on purpose, and a start after the window sounds beside the first.
    Run(0.1f);
    const auto later = Sfx().Play(unit);
    ASSERT_TRUE(later);
    // The first source is still sounding its long clip, so the later start needs another one.
    EXPECT_NE(later, first);
    EXPECT_EQ(playing(unit), 2);
}

TEST_F(AudioSystemTest, AReplacedSoundFadesButNotWhilePaused) {
    const auto source = Sfx().Play(Unit("Old", R"("volume": 0.5, "stopFactor": 0.25)"));
    int stops = 0;
    source->SetOnStopped([&] { ++stops; });
    // "replace" names the unit that has to give way, so the first source begins to fade.
    Sfx().Play(Unit("New", R"("replace": "Old")"));
    Step(2);
    // Two frames take the volume from 0.5 to 0.25, and two more are enough to free the source.
    EXPECT_FLOAT_EQ(source->Source().Volume(), 0.25f);

    Sfx().PauseAll();
    // Ten frames would be more than enough to finish the fade, so an unchanged volume shows that
    // the pause holds it.
    Step(10);
    EXPECT_FLOAT_EQ(source->Source().Volume(), 0.25f);
    Sfx().ResumeAll();
    Step(2);
    EXPECT_TRUE(source->IsFree());
    // The callback must come exactly once, when the fade is over.
    EXPECT_EQ(stops, 1);
}

TEST_F(AudioSystemTest, PitchClimbsWithEveryPlayAndSinksBack) {
    const auto unit = Unit("Rising", R"("hasPitch": true, "pitchStartValue": 1, "pitchMaxValue": 2.75)");
    // Every play adds 0.5 before it sounds, so the first is already at 1.5. The fourth would reach
    // 3.0 and is held at the maximum of 2.75.
    for (float pitch : {1.5f, 2.0f, 2.5f, 2.75f})
        EXPECT_FLOAT_EQ(Sfx().Play(unit)->Source().Pitch(), pitch);
    Run(1);
    // One second lowers the pitch by 1, from 2.75 to 1.75, and the new play adds 0.5. The
    // tolerance allows for whole frames.
    EXPECT_NEAR(Sfx().Play(unit)->Source().Pitch(), 2.25f, 0.03f);
    Run(2);
    // Two seconds would take 2.25 down to 0.25, but it stops at the start value 1, so this play
    // gives 1.5.
    EXPECT_FLOAT_EQ(Sfx().Play(unit)->Source().Pitch(), 1.5f);
}

TEST_F(AudioSystemTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    const auto playing = Music().Play(Unit("Playing"));
    std::vector<std::string> started;
    // Added after "Playing" has started, so only later starts are recorded.
    Music().OnPlay.Add([&](Ref<AudioSystemAudioSource> source) { started.push_back(source->CurrentUnit()->Name()); });

    Music().SwitchAudioAvailability();
    // Play returns nothing while music is off, but both requests are remembered in order.
    EXPECT_FALSE(Music().Play(Unit("First")));
    EXPECT_FALSE(Music().Play(Unit("Second")));
    // Resuming must not get round the switch: the music stays silent until it is turned on.
    Music().ResumeAll();
    EXPECT_FALSE(playing->IsPlaying());

    Music().SwitchAudioAvailability();
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_THAT(started, testing::ElementsAre("First", "Second"));
}

TEST_F(AudioSystemTest, AnEarlierVersionsSwitchIsTakenOver) {
    // Has to be stored before the effects system is first used below. Music has no old value and
    // stays on.
    TestLegacyStore().Put("is_sfx_enabled", false);
    EXPECT_FALSE(Sfx().IsAudioEnabled());
    EXPECT_TRUE(Music().IsAudioEnabled());
}

TEST_F(AudioSystemTest, ADistantSoundIsQuietAndFadesFromThere) {
    // Called only for the content it adds, which the spawned object names as its sound.
    Unit("Engine");
    const auto object = Spawn(R"({ "position": [3, 0], "CircleCollider2D": { "radius": 4 },
                                   "Sound3dSfxSource": { "sound": "Engine", "loop": true, "disableType": "Stop" } })");
    Step(3);
    const auto source = Sfx().Pool().Sources().front();
    ASSERT_TRUE(source->IsPlaying());
    // The object is 3 away from the origin with a radius of 4, so 1 - 3/4 leaves a quarter of the
    // volume.
    EXPECT_NEAR(source->Source().Volume(), 0.25f, 1e-4f);

    object->SetActive(false);
    Step();
    // The fade has to begin at the quieter volume. Starting from the full one would make the sound
    // louder for a moment.
    EXPECT_LT(source->Source().Volume(), 0.25f);
    Step(6);
    EXPECT_TRUE(source->IsFree());
}

} // namespace
} // namespace framework
