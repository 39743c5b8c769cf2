/*
 * Renders a recipe into one run of samples and writes samples out as a wave file. MixDown renders
 * each layer note by note, sums the layers, and gathers a second sum of what each sends to the
 * room, which is reverberated once and added back. The end is then folded round or trimmed, and
 * only after that is the gain chosen, so the level applies to what is finally heard.
 */
#include "mixdown.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>

namespace sound {
namespace {

// Seconds in which an echo falls to a thousandth, and also the time added for it to ring out.
constexpr double ReverbTime = 1.1;
constexpr double LoudnessWindow = 0.05;
constexpr double EndFade = 0.01;
constexpr float HighestPeak = 0.8f;
// About 54 dB below the peak.
constexpr float InaudibleShareOfPeak = 0.002f;

void Add(Samples& mix, const Samples& part, size_t start, double gain) {
    // Grows the mix when the part reaches past its end and never shrinks it, so parts may come in
    // any order.
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i)
        mix[start + i] += float(gain) * part[i];
}

Samples RenderLayer(const Layer& layer) {
    Samples mix;
    std::map<std::pair<std::optional<double>, int>, Samples> rendered;
    for (const Note& note : layer.notes) {
        // Notes of equal pitch and length are rendered once and shared. Gain is not part of the
        // key because it is applied while adding.
        Samples& samples = rendered[{note.frequency, SampleCount(note.length)}];
        if (samples.empty())
            samples = RenderNote(layer.voice, note.frequency, note.length);
        Add(mix, samples, SampleCount(note.start), note.gain);
    }
    return mix;
}

/// Echoes of unrelated lengths, each duller than the last, smeared together by all-pass filters.
Samples Reverberate(Samples input) {
    input.resize(input.size() + SampleCount(ReverbTime));
    Samples output(input.size());
    for (int delay : {1009, 1153, 1297, 1439, 1583, 1733, 1871, 2017}) {
        // Chosen so that each line decays in the same time: a longer delay goes round less often
        // and so loses more on each pass.
        const auto feedback = float(std::pow(0.001, delay / (ReverbTime * SampleRate)));
        Samples line(delay);
        float dulled = 0;
        for (size_t i = 0; i < input.size(); ++i) {
            // The cell still holds what was written `delay` samples ago, so it must be read before
            // it is overwritten below.
            float& cell = line[i % delay];
            // Moves 60% of the way to the new value, a low-pass that takes off more treble on
            // every trip round the line.
            dulled += 0.6f * (cell - dulled);
            output[i] += 0.2f * dulled;
            cell = input[i] + feedback * dulled;
        }
    }
    // These run one after another, each working in place on the result of the last.
    for (int delay : {521, 353, 149}) {
        Samples line(delay);
        for (size_t i = 0; i < output.size(); ++i) {
            const float delayed = line[i % delay];
            line[i % delay] = output[i] + 0.6f * delayed;
            output[i] = delayed - 0.6f * line[i % delay];
        }
    }
    return output;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the loudest stretch.
double Loudness(const Samples& samples) {
    const size_t window = SampleCount(LoudnessWindow);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the whole window even if the sound is shorter, so a very short sound counts as
    // quieter and is given more gain.
    return std::sqrt(most / double(window));
}

// The remainder folds a tail of several loop lengths: with a length of 100, sample 250 is added to
// sample 50. A mix shorter than the loop is padded with zeros.
void WrapTail(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    // In silence the limit is 0 and nothing lies below it, so nothing is removed.
    const float inaudible = Peak(samples) * InaudibleShareOfPeak;
    while (!samples.empty() && std::abs(samples.back()) < inaudible)
        samples.pop_back();
    // The fade follows the trimming; otherwise it could fall on samples that are about to go. The
    // last sample is multiplied by 0, so the sound ends at exactly zero.
    const size_t fade = std::min<size_t>(SampleCount(EndFade), samples.size());
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

} // namespace

Samples MixDown(const Recipe& recipe) {
    Samples mix, room;
    for (const Layer& layer : recipe.layers) {
        const Samples samples = RenderLayer(layer);
        Add(mix, samples, 0, 1);
        if (layer.room > 0)
            Add(room, samples, 0, layer.room);
    }
    if (!room.empty())
        Add(mix, Reverberate(std::move(room)), 0, 1);

    if (recipe.loop)
        WrapTail(mix, SampleCount(*recipe.loop));
    else
        TrimTail(mix);

    // A silent mix is left alone, as both divisions below would be by zero.
    if (const float peak = Peak(mix); peak > 0) {
        // The smaller gain wins. A level of -20 asks for 0.1; at a loudness of 0.05 that is a gain
        // of 2, but a peak of 0.5 allows only 1.6.
        const float gain = std::min(float(std::pow(10, recipe.level / 20) / Loudness(mix)), HighestPeak / peak);
        for (float& sample : mix)
            sample *= gain;
    }
    return mix;
}

void WriteWav(const std::filesystem::path& file, const Samples& samples) {
    constexpr size_t SampleBytes = 2;
    std::string bytes;
    // Writes the lowest byte first, as ReadWav expects.
    const auto put = [&](size_t value, size_t count) {
        for (size_t i = 0; i < count; ++i)
            bytes.push_back(char(value >> (8 * i)));
    };
    bytes += "RIFF";
    // What follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the head of the
    // data chunk, then the samples.
    put(36 + samples.size() * SampleBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // The size of this chunk.
    put(1, 2);  // PCM.
    put(1, 2);  // One channel.
    put(SampleRate, 4);
    put(SampleRate * SampleBytes, 4);
    put(SampleBytes, 2);
    put(SampleBytes * 8, 2);
    bytes += "data";
    put(samples.size() * SampleBytes, 4);
    // Samples must lie within -1 to 1. The unsigned cast keeps the bit pattern of negative values,
    // so -1 is written as two bytes of 255.
    for (float sample : samples)
        put(uint16_t(std::lround(sample * INT16_MAX)), SampleBytes);

    // Made absolute first, because a bare file name has no parent path to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // Flushing inside the condition brings a failed write to light here rather than unnoticed when
    // the stream closes.
    if (std::ofstream stream(file, std::ios::binary); !(stream << bytes << std::flush))
        throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace sound
