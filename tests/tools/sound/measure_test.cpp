/*
 * Checks Measure and Faults on sounds computed here, whose pitch, peak and length are known
 * beforehand. The faulty ones are sines that are too loud, too quiet, shifted or cut, and each
 * must bring up its own message. The last test sends a sound through WriteWav and ReadWav.
 */
#include "sound/measure.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "sound/mixdown.h"

namespace sound {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A sine, faded in and out over `fade` seconds, or not at all.
Samples Sine(double hertz, double seconds, double amplitude, double fade = 0.01) {
    Samples samples(SampleCount(seconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / SampleRate;
        // Rises from 0 to 1 in the first `fade` seconds and falls back in the last. With a fade of
        // 0.01, the sample at 0.005 s has half the amplitude. A fade of 0 takes the other branch,
        // which avoids dividing by it.
        const double envelope = fade > 0 ? std::min({1.0, time / fade, (seconds - time) / fade}) : 1;
        samples[i] = float(amplitude * envelope * std::sin(2 * std::numbers::pi * hertz * time));
    }
    return samples;
}

TEST(MeasureTest, ACleanSoundHasNoFaultAndItsPitchIsFound) {
    const Measures oneShot = Measure(Sine(441, 0.5, 0.5), false);
    EXPECT_THAT(Faults(oneShot), IsEmpty());
    EXPECT_NEAR(oneShot.pitch, 441, 3);
    EXPECT_NEAR(oneShot.peak, 0.5, 0.01);
    EXPECT_NEAR(oneShot.seconds, 0.5, 1e-3);

    // Half a second holds 220 whole periods of 440 Hz, so it goes round without a seam.
    EXPECT_THAT(Faults(Measure(Sine(440, 0.5, 0.5, 0), true)), IsEmpty());
}

TEST(MeasureTest, FindsClippingOffsetsAndClicks) {
    Samples clipped = Sine(441, 0.5, 1.5);
    // The sine reaches 1.5, so clamping flattens each crest into a run of samples at full scale.
    for (float& sample : clipped)
        sample = std::clamp(sample, -1.0f, 1.0f);
    Samples offset = Sine(441, 0.5, 0.5);
    for (float& sample : offset)
        sample += 0.05f;

    const std::pair<Measures, const char*> cases[] = {
        {Measure(clipped, false), "samples clip"},
        {Measure(Sine(441, 0.5, 0.01), false), "too quiet"},
        {Measure(offset, false), "off centre"},
        {Measure(Sine(441, 0.5, 0.5, 0), false), "starts with a click"},
        {Measure(Sine(441, 0.5, 0.5, 0), false), "cut off with a click"},
        {Measure(Sine(441, 0.5, 0.5, 0), true), "clicks where it loops"}, // Half a period is left over at the seam.
    };
    // Contains lets a sound have other faults as well: the unfaded sine is listed for both its
    // start and its end.
    for (const auto& [measures, fault] : cases)
        EXPECT_THAT(Faults(measures), Contains(HasSubstr(fault))) << fault;
    // The start of a one-shot is judged apart from its end.
    Samples faded = Sine(441, 0.5, 0.5);
    // Only the last 200 samples change, to a steady 0.2, so the sound stops abruptly while its
    // start stays faded. ElementsAre then allows no second fault.
    std::fill(faded.end() - 200, faded.end(), 0.2f);
    EXPECT_THAT(Faults(Measure(faded, false)), ElementsAre(HasSubstr("cut off")));
}

TEST(MeasureTest, ReadsBackWhatTheSynthesiserWrites) {
    const engine::TemporaryFolder folder;
    const Samples written = Sine(441, 0.1, 0.5);
    WriteWav(folder.Path() / "Tone.wav", written);
    const Samples read = ReadWav(folder.Path() / "Tone.wav");
    ASSERT_EQ(read.size(), written.size());
    // The tolerance is slightly more than one step of a 16-bit sample, 1/32768, which leaves room
    // for rounding.
    for (size_t i = 0; i < read.size(); ++i)
        ASSERT_NEAR(read[i], written[i], 1.0 / 32000) << i;

    // The text begins like a wave file but ends after four letters where the first chunk should
    // be, so there are no samples to return.
    engine::WriteFileAtomically(folder.Path() / "Text.wav", "RIFF....WAVEjunk");
    EXPECT_THROW(ReadWav(folder.Path() / "Text.wav"), std::runtime_error);
}

} // namespace
} // namespace sound
