/*
 * Turns a voice into one channel of samples, a note at a time. For each sample the pitch sweep,
 * tuning and vibrato give a frequency, the oscillators and overtones turn it into a value, the
 * filters that are in use shape that in series, and the envelope scales it. Phase and filter
 * memory carry over between samples, so these must be computed in order; both belong to one
 * RenderNote call, so notes share no state.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sound {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double HighestFrequency = 0.45 * SampleRate;

double Sine(double turns) {
    return std::sin(2 * Pi * turns);
}

/// Falls from 1 by 60 dB in `decay`.
double Fall(double time, double decay) {
    // 60 dB is a factor of 1000 in amplitude and ln 1000 is about 6.908, so the result is 0.001
    // when `time` equals `decay`.
    return std::exp(-6.908 * time / decay);
}

/// Frequencies are heard as ratios, so a sweep moves by equal ratios in equal times.
double ValueAt(const Sweep& sweep, double progress) {
    const double position = progress * double(sweep.size() - 1);
    const auto index = size_t(position);
    // Holds the last value once progress reaches 1, as it does during the release. The sweep needs
    // at least one value.
    if (index + 1 >= sweep.size())
        return sweep.back();
    // Halfway through {100, 400} this gives 100 * 4^0.5 = 200, not 250.
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - double(index));
}

class Oscillator {
public:
    explicit Oscillator(Wave wave) : _wave(wave) {}

    double Turns() const { return _turns; }

    double Next(double frequency, double turnsAhead) {
        // `turnsAhead` shifts this sample alone and is not added to `_turns`, so modulation never
        // makes the pitch drift.
        const double step = frequency / SampleRate;
        const double turns = _turns + turnsAhead;
        _turns += step;
        switch (_wave) {
        case Wave::Sine:
            return Sine(turns);
        case Wave::Triangle:
            return 1 - 4 * std::abs(Fraction(turns + 0.25) - 0.5);
        case Wave::Square:
            // Two saws half a turn apart: their slopes cancel and leave 1 in the first half turn,
            // -1 in the second.
            return Saw(turns + 0.5, step) - Saw(turns, step);
        case Wave::Saw:
            return Saw(turns + 0.5, step);
        case Wave::Noise:
            return 2.0 * double(_noise()) / double(std::mt19937::max()) - 1;
        }
        return 0;
    }

private:
    static double Fraction(double value) { return value - std::floor(value); }

    /// The jump is rounded off over a sample on each side; a sharp one would alias into a metallic buzz.
    static double Saw(double turns, double step) {
        const double phase = Fraction(turns);
        const double ramp = 2 * phase - 1;
        // Both corrections bring the ramp to 0 at the wrap, so the two sides meet there.
        if (phase < step)
            return ramp + std::pow(1 - phase / step, 2);
        if (phase > 1 - step)
            return ramp - std::pow(1 - (1 - phase) / step, 2);
        return ramp;
    }

    Wave _wave;
    double _turns = 0;
    std::mt19937 _noise;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    explicit Filter(double resonance) : _damping(1 / resonance) {}

    Output Next(double input, double cutoff) {
        const double gain = std::tan(Pi * std::min(cutoff, HighestFrequency) / SampleRate);
        // Solves input = high + _damping * band + low for `high`, with this sample's own band and
        // low substituted in.
        const double high = (input - (gain + _damping) * _band - _low) / (1 + gain * (gain + _damping));
        const double band = _band + gain * high;
        const double low = _low + gain * band;
        // Adding the same increment again makes each output the midpoint between old and new
        // state.
        _band = band + gain * high;
        _low = low + gain * band;
        return {low, band, high};
    }

private:
    double _damping;
    double _band = 0;
    double _low = 0;
};

double Envelope(const Voice& voice, double time, double length) {
    double level = std::min(time / voice.attack, 1.0);
    if (voice.decay && time > voice.attack)
        level *= std::lerp(voice.sustain, 1.0, Fall(time - voice.attack, *voice.decay));
    // Scales whatever level was reached, so a note released during its attack doesn't jump.
    // Halfway through the release a quarter is left.
    if (time > length)
        level *= std::pow(1 - (time - length) / voice.release, 2);
    return level * (1 - voice.tremolo.depth * std::pow(Sine(voice.tremolo.rate * time / 2), 2));
}

} // namespace

int SampleCount(double seconds) {
    return int(std::lround(seconds * SampleRate));
}

Samples RenderNote(const Voice& voice, std::optional<double> frequency, double length) {
    // With a pitch of {880, 440} and a frequency of 220, tuning is 0.5 and the sweep runs from 440
    // to 220.
    const double tuning = frequency ? *frequency / voice.pitch.back() : 1;
    const double twinRatio = std::exp2(voice.detune / 12);
    Oscillator oscillator(voice.wave), twin(voice.wave);
    Filter lowpass(voice.resonance), highpass(voice.resonance), bandpass(voice.resonance);

    Samples samples(SampleCount(length + voice.release));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / SampleRate;
        const double progress = time / voice.glide.value_or(length);
        const double vibrato = std::exp2(voice.vibrato.depth * Sine(voice.vibrato.rate * time) / 12);
        const double hertz = ValueAt(voice.pitch, progress) * tuning * vibrato;
        // `turns` is copied before the oscillator advances, so overtones share this sample's phase
        // and follow sweeps without jumps.
        const auto sample = [&, turns = oscillator.Turns()](const Overtone& overtone) {
            if (overtone.ratio * hertz > HighestFrequency)
                return 0.0;
            return overtone.strength * Fall(time, overtone.decay) * Sine(overtone.ratio * turns);
        };

        const double modulation = voice.fm ? sample(*voice.fm) / (2 * Pi) : 0;
        double value = oscillator.Next(hertz, modulation);
        if (voice.detune != 0)
            value = (value + twin.Next(hertz * twinRatio, modulation)) / 2;
        for (const Overtone& overtone : voice.overtones)
            value += sample(overtone);

        if (!voice.lowpass.empty())
            value = lowpass.Next(value, ValueAt(voice.lowpass, progress)).low;
        if (!voice.highpass.empty())
            value = highpass.Next(value, ValueAt(voice.highpass, progress)).high;
        if (!voice.bandpass.empty())
            value = bandpass.Next(value, ValueAt(voice.bandpass, progress)).band;
        // Applied after the filters, so their ringing fades out with the note too.
        samples[i] = float(value * Envelope(voice, time, length));
    }
    return samples;
}

} // namespace sound
