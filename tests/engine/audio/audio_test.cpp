/*
 * Checks sound on two levels: the state a source keeps by the game's own clock, with no device at
 * all, and the samples that a device mixing into memory gives out. Each fixture test starts from a
 * one-second 440 Hz tone routed to the Music group below Master. Listen steps a frame and renders
 * the same length of sound, so both clocks advance together, and Measure turns the samples into a
 * length, a pitch and a peak.
 */
#include <cmath>
#include <cstdlib>
#include <span>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/installation.h"
#include "sound/mixdown.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A source with one second of 440 Hz, routed through a mixer of two groups.
class AudioTest : public EngineTest {
protected:
    // The tone lasts 0.995 s plus a release of 0.005 s, one second in all. The wave file, the
    // sound and the mixer have to exist before the objects that refer to them are loaded.
    AudioTest() {
        Service<Folders>().streaming = DataFolder();
        sound::WriteWav(DataFolder() / "Tone.wav",
                        sound::MixDown({.layers = {{.voice = {.release = 0.005}, .notes = {{.length = 0.995}}}}}));
        AddContent("Tone.sound", "{}");
        AddContent("Mixer.asset", R"({"class": "AudioMixer", "groups": [
            {"name": "Master", "exposedAs": "Master"}, {"name": "Music", "parent": "Master", "volume": -2}]})");
        _mixer = Load<AudioMixer>("Mixer");
        _source = Spawn(R"({"AudioSource": {"clip": "Tone"}})")->GetComponent<AudioSource>();
        _source->SetOutput(_mixer->FindGroup("Music"));
    }

    Ref<AudioMixer> _mixer;
    Ref<AudioSource> _source;
};

TEST_F(AudioTest, PlaysByTheUnscaledClockWithoutADevice) {
    ASSERT_EQ(FindService<AudioDevice>(), nullptr);
    Time::SetScale(0);
    _source->Play();
    EXPECT_TRUE(_source->IsPlaying());
    Run(0.5f);
    _source->SetPitch(2);
    Run(0.2f);
    // Half a second at normal pitch and 0.2 s at double pitch give 0.5 + 0.4 = 0.9 s of the clip;
    // the next 0.1 s would add 0.2 and so runs past its end.
    EXPECT_NEAR(_source->PlaybackTime(), 0.9, 0.04);
    Run(0.1f);
    EXPECT_FALSE(_source->IsPlaying());

    _source->SetLoop(true);
    _source->Resume();
    EXPECT_FALSE(_source->IsPlaying()) << "only Play starts a sound that has run out";
}

TEST_F(AudioTest, PauseKeepsThePlaceAndALoopRunsUntilSwitchedOff) {
    _source->SetLoop(true);
    _source->Play();
    Run(2.25f);
    _source->Pause();
    Run(3.5f);
    EXPECT_FALSE(_source->IsPlaying());
    _source->Resume();
    EXPECT_TRUE(_source->IsPlaying());
    // 2.25 s of a one-second loop leave the place at 0.25 s, and the 3.5 s spent in the pause add
    // nothing.
    EXPECT_NEAR(_source->PlaybackTime(), 0.25, 0.02);

    _source->SetActive(false);
    EXPECT_FALSE(_source->IsPlaying());
    _source->Play();
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioTest, SnapshotsBlendFromWhereTheMixerIsAndSpareExposedVolumes) {
    AddContent("Quiet.asset",
               R"({"class": "AudioMixerSnapshot", "mixer": "Mixer", "volumes": {"Master": -30, "Music": -22}})");
    AddContent("Normal.asset", R"({"class": "AudioMixerSnapshot", "mixer": "Mixer"})");
    const Ref<AudioMixerGroup> music = _mixer->FindGroup("Music");
    _mixer->SetExposedVolume("Master", -6);

    Load<AudioMixerSnapshot>("Quiet")->TransitionTo(1);
    Step(30);
    // Half of the one-second transition has passed, so Music is midway between its own -2 dB and
    // the snapshot's -22 dB. Master keeps the -6 dB set through its exposed name, although the
    // snapshot lists -30.
    EXPECT_NEAR(music->Decibels(), -12, 0.01);
    EXPECT_EQ(_mixer->ExposedVolume("Master"), -6);

    Load<AudioMixerSnapshot>("Normal")->TransitionTo(1);
    Step(30);
    // Normal lists no volumes, so Music heads back to the mixer's own -2 dB. It starts from the
    // -12 dB reached so far, not from -22, and midway is -7.
    EXPECT_NEAR(music->Decibels(), -7, 0.01);

    Load<AudioMixerSnapshot>("Quiet")->TransitionTo(0);
    EXPECT_EQ(music->Decibels(), -22);
    EXPECT_THROW(_mixer->SetExposedVolume("Music", 0), std::invalid_argument);
}

TEST_F(AudioTest, BadContentIsRefused) {
    // The first 100 bytes leave a file that exists but breaks off, unlike the case Unbuilt, which
    // has no wave file.
    WriteFileAtomically(DataFolder() / "Cut.wav", TryReadFile(DataFolder() / "Tone.wav").value().substr(0, 100));
    const struct {
        std::string name, extension, text, reason;
    } cases[] = {
        {"Unbuilt", ".sound", "{}", "cannot be read"},
        {"Cut", ".sound", "{}", "not a whole"},
        {"Cycle", ".asset", R"({"class": "AudioMixer", "groups": [{"name": "A", "parent": "A"}]})", "listed before"},
        {"Twins", ".asset", R"({"class": "AudioMixer", "groups": [{"name": "A"}, {"name": "A"}]})", "used twice"},
        {"Stray", ".asset", R"({"class": "AudioMixerSnapshot", "mixer": "Mixer", "volumes": {"A": 0}})", "no group"},
        {"Loud", ".prefab", R"({"AudioSource": {"volume": 2}})", "volume must"},
    };
    for (const auto& bad : cases) {
        AddContent(bad.name + bad.extension, bad.text);
        EXPECT_THAT([&] { Service<Content>().Load(bad.name); }, ThrowsMessage<ContentError>(HasSubstr(bad.reason)));
    }
}

// In a process of its own, because OpenAL chooses its driver once.
TEST(AudioDeviceTest, NoDeviceIsOneWarning) {
    // This style starts the test program afresh for the child, so it inherits no audio state from
    // tests that ran earlier.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutSoundCard = [] {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        const Context context;
        AudioDevice::OpenSpeakers();
        // Leaves at once without running destructors, so the error output holds only what opening
        // the speakers wrote. The pattern below accepts exactly one line.
        std::_Exit(FindService<AudioDevice>() ? 1 : 0);
    };
    EXPECT_EXIT(openWithoutSoundCard(), testing::ExitedWithCode(0), "^warning: no audio device[^\n]*\n$");
}

/// The same, on a device that mixes into memory.
class HeardAudioTest : public AudioTest {
protected:
    struct Heard {
        double seconds = 0;
        double hertz = 0;
        float peak = 0;
    };

    /// Steps the frames and the device together, and measures from the first sound to the last.
    Heard Listen(float seconds) {
        std::vector<float> samples;
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Step();
            std::ranges::copy(_device.Render(1 / 60.0), std::back_inserter(samples));
        }
        return Measure(samples);
    }

    static Heard Measure(std::span<const float> samples) {
        constexpr float Floor = 0.001f;
        Heard heard;
        std::optional<size_t> first;
        int cycles = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            heard.peak = std::max(heard.peak, samples[i]);
            // Each rise through the floor starts a new cycle. The length runs from the first rise
            // to the latest, and the pitch is the number of whole cycles between them: 441 rises
            // over one second give 440 Hz. Silence has no rise, and leaves every value at zero.
            if (samples[i - 1] < Floor && samples[i] >= Floor) {
                first = first.value_or(i);
                heard.seconds = double(i - *first) / AudioDevice::MemorySampleRate;
                heard.hertz = cycles++ / heard.seconds;
            }
        }
        return heard;
    }

    /// Lets the device's short ramp to a new volume pass first.
    float SettledPeak() {
        Listen(0.05f);
        return Listen(0.05f).peak;
    }

    // Provided after the base fixture has made its source, so the source has to find a device that
    // arrives later than itself.
    AudioDevice& _device = Provide<AudioDevice>(AudioDevice::Output::Memory);
};

TEST_F(HeardAudioTest, PitchTwoIsAnOctaveHigherAndHalfAsLong) {
    for (float pitch : {1.0f, 2.0f}) {
        _source->SetPitch(pitch);
        _source->Play();
        // 1.2 s is longer than the tone at either pitch, so the first sound has run out before the
        // second is played.
        const Heard heard = Listen(1.2f);
        EXPECT_NEAR(heard.hertz, 440 * pitch, 1);
        EXPECT_NEAR(heard.seconds, 1 / pitch, 0.01);
    }
}

TEST_F(HeardAudioTest, VolumeMixerAndListenerScaleTheSound) {
    _source->SetLoop(true);
    _source->Play();
    Listen(1);
    const float full = SettledPeak();
    ASSERT_GT(full, 0.05f);

    _source->SetVolume(0.5f);
    _mixer->SetExposedVolume("Master", -6.02f);
    // -6.02 dB halves the sound and the source's volume halves it again, which leaves a quarter.
    // The -2 dB of Music is part of both measurements and cancels out.
    EXPECT_NEAR(SettledPeak() / full, 0.25, 0.01);

    const Ref<AudioListener> listener =
        Spawn(R"({"AudioListener": {"enabled": false}})")->GetComponent<AudioListener>();
    // With no listener at all the sound was heard; one that exists but is disabled silences it.
    EXPECT_NEAR(SettledPeak(), 0, 1e-6);
    listener->SetEnabled(true);
    EXPECT_GT(SettledPeak(), 0.01f);
    _mixer->SetExposedVolume("Master", -80);
    // -80 dB has to mean silence: a mere factor of 0.0001 on a peak of 0.05 at half volume would
    // leave 0.0000025, more than the tolerance.
    EXPECT_NEAR(SettledPeak(), 0, 1e-6);
}

TEST_F(HeardAudioTest, PausesHoldTheSoundAndStopCutsIt) {
    _source->Play();
    Listen(0.3f);
    _source->Pause();
    EXPECT_NEAR(SettledPeak(), 0, 1e-6);
    _source->Resume();
    Listen(0.3f);
    App().SetPaused(true);
    EXPECT_NEAR(SettledPeak(), 0, 1e-6);
    App().SetPaused(false);
    // Twice 0.3 s were heard before, so 0.4 s of the one second remain; neither the source's own
    // pause nor the application's used any up.
    EXPECT_NEAR(Listen(1).seconds, 0.4, 0.02);

    _source->Play();
    EXPECT_GT(SettledPeak(), 0.05f);
    _source->Stop();
    EXPECT_NEAR(SettledPeak(), 0, 1e-6);
}

TEST_F(HeardAudioTest, ASlowFrameDoesNotCutASoundShort) {
    _source->Play();
    Step();
    // One frame of two seconds ends the sound by the game's clock, while the device has not
    // rendered any of it yet.
    App().Step(2);
    ASSERT_FALSE(_source->IsPlaying());

    // The second play is silent, so the full second measured below can only be the first sound,
    // which the device still plays to its end.
    _source->SetVolume(0);
    _source->Play();
    EXPECT_NEAR(Listen(1.2f).seconds, 1, 0.01);
}

TEST_F(HeardAudioTest, ALongClipIsHeardWholeAndLoopsWithoutAGap) {
    sound::WriteWav(DataFolder() / "Long.wav",
                    sound::MixDown({.layers = {{.voice = {.release = 0.005}, .notes = {{.length = 11.995}}}}}));
    AddContent("Long.sound", "{}");
    _source->SetClip(Load<AudioClip>("Long"));
    ASSERT_GT(_source->Clip()->Length(), AudioDevice::StreamedSeconds);

    _source->Play();
    const Heard once = Listen(12.5f);
    EXPECT_NEAR(once.seconds, 12, 0.01);
    EXPECT_NEAR(once.hertz, 440, 1);

    // Across the loop's seam, and past the two seconds that the device holds at a time, no stretch is silent.
    _source->SetLoop(true);
    _source->Play();
    Listen(11);
    // Sixty stretches of 0.05 s run from 11 s to 14 s, so they cross the seam at 12 s and go on
    // for two seconds beyond it.
    for (int stretch = 0; stretch < 60; ++stretch)
        EXPECT_GT(Listen(0.05f).peak, 0.05f) << "silent " << 11 + stretch * 0.05 << " s in";
    _source->Stop();
    EXPECT_NEAR(SettledPeak(), 0, 1e-6);
}

} // namespace
} // namespace engine
