// A voice is one kind of tone: an oscillator, shaped by filters and an envelope. Times are in seconds.
#pragma once

#include <optional>
#include <vector>

namespace sound {

constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

/// Values passed through at even intervals during a note. Empty when unused.
using Sweep = std::vector<double>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A sine at a multiple of the note's frequency that dies away in `decay`.
struct Overtone {
    double ratio = 1;
    double strength = 0;
    double decay = 1;
};

struct Wobble {
    double rate = 0;
    double depth = 0;
};

struct Voice {
    Wave wave = Wave::Sine;
    Sweep pitch{440};             ///< Hz. A named note moves the sweep so that it ends on that note.
    std::optional<double> glide;  ///< How long the sweeps take; by default the whole note.
    std::optional<double> length; ///< How long a note is held; by default as long as it is written.
    double attack = 0.003;
    std::optional<double> decay; ///< The time to fall by 60 dB towards `sustain`; by default the note holds.
    double sustain = 0;
    double release = 0.03;
    std::vector<Overtone> overtones;
    std::optional<Overtone> fm; ///< Modulates the oscillator's phase; its strength is in radians.
    Wobble vibrato;             ///< Depth in semitones.
    Wobble tremolo;             ///< Depth from 0 to 1.
    double detune = 0;          ///< Doubles the oscillator this many semitones away.
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    double resonance = 0.7;
};

int SampleCount(double seconds);

/// One note, from silence to silence. Without a `frequency` the voice sounds at its own pitch.
Samples RenderNote(const Voice& voice, std::optional<double> frequency, double length);

} // namespace sound
