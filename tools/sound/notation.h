// The text in which recipes write notes and chords; docs/authoring.md describes it. Mistakes throw std::runtime_error.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sound {

/// A piano key: 60 is middle C, and each one is a semitone.
using Key = int;

struct Chord {
    Key root = 0;
    int third = 0; ///< This and the next two are in semitones above the root.
    int fifth = 0;
    int seventh = 0;
};

/// One step of a pattern that starts something, and the steps for which it is held.
struct Hit {
    int step = 0;
    int steps = 1;
    std::string text;
};

struct Pattern {
    std::vector<Hit> hits;
    int steps = 0;
};

double Frequency(double key);

/// Reads chord names such as "C Am | Dm7 G7".
std::vector<Chord> ParseChords(const std::string& text);

/// Reads steps such as "C5 - . E5 | G5 - - -". All bars must be equally long.
Pattern ParsePattern(const std::string& text);

/// The keys that a step such as "C5+E5", "5" or "*" names; the last two need the `chord` of the moment.
std::vector<Key> ParseKeys(const std::string& text, const std::optional<Chord>& chord);

} // namespace sound
