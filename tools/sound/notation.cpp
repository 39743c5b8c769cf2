/*
 * Turns the text of recipes into keys, chords and timed steps. Chords and patterns are split at
 * spaces and read word by word. A pattern keeps the text of each hit unread, because a degree such
 * as "5" means a different key under each chord; ParseKeys resolves it once the chord at that
 * moment is known.
 */
#include "notation.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace sound {
namespace {

constexpr int Octave = 12;
// Chord roots fall in the twelve keys from here up, 53 to 64.
constexpr Key LowestRoot = 53;
constexpr Key LowestChordNote = 55;

/// Removes a name such as "F#" from the front of `text` and gives its semitones above C.
std::optional<int> TakeNoteName(std::string& text) {
    // The position in the string is the number of semitones: C is 0, E 4, F 5, B 11. The spaces
    // stand for the black keys.
    const size_t letter = text.empty() ? std::string::npos : std::string_view("C D EF G A B").find(text[0]);
    if (letter == std::string::npos)
        return std::nullopt;
    // For a text of one letter this reads the terminating zero, which counts as no accidental.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental == 0 ? 1 : 2);
    // May fall outside 0 to 11: "Cb" gives -1, which makes "Cb4" key 59.
    return int(letter) + accidental;
}

// The remainder of a negative number is negative in C++, hence the second one. From 53, key 0
// gives -5, then 7, so 60.
Key IntoOctaveFrom(Key lowest, Key key) {
    return lowest + ((key - lowest) % Octave + Octave) % Octave;
}

Key ParseKey(const std::string& text, const std::optional<Chord>& chord) {
    std::string octave = text;
    // Works on a copy, so that `text` is intact for the degrees and the message. "C4" is 0 + 12 *
    // 5 = 60.
    if (const auto name = TakeNoteName(octave); name && octave.size() == 1 && std::isdigit(octave[0]))
        return *name + Octave * (octave[0] - '0' + 1);
    if (chord) {
        // Degrees count up from the root and are not folded into an octave: over a root of 60 in a
        // major chord, "5" is 67 and "10" is 76.
        const std::map<std::string, int> degrees{
            {"1", 0},      {"3", chord->third},           {"5", chord->fifth},          {"7", chord->seventh},
            {"8", Octave}, {"10", Octave + chord->third}, {"12", Octave + chord->fifth}};
        if (degrees.contains(text))
            return chord->root + degrees.at(text);
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a note", text));
}

} // namespace

// Key 69 is 440 Hz and every 12 keys double it. The key may be fractional.
double Frequency(double key) {
    return 440 * std::exp2((key - 69) / Octave);
}

std::vector<Chord> ParseChords(const std::string& text) {
    // Chords without a seventh carry an octave in its place, which ParseKeys leaves out of "*".
    static const std::map<std::string, Chord> kinds{{"", {0, 4, 7, 12}},     {"m", {0, 3, 7, 12}},
                                                    {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
                                                    {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7, 12}}};
    std::vector<Chord> chords;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // Bar lines are only for the reader here; the chords in a bar are not counted.
        if (word == "|")
            continue;
        std::string kind = word;
        const auto root = TakeNoteName(kind);
        if (!root || !kinds.contains(kind))
            throw std::runtime_error(fmt::format("\"{}\" is not a chord", word));
        // "Dm7" leaves "m7" once the root is taken; the table gives the intervals and only the
        // root is filled in.
        chords.emplace_back(kinds.at(kind)).root = IntoOctaveFrom(LowestRoot, *root);
    }
    return chords;
}

Pattern ParsePattern(const std::string& text) {
    Pattern pattern;
    int bars = 0;
    int stepsPerBar = 0;
    // The added bar line closes the last bar, so it is checked like the others. A text that
    // already ends in one therefore has an empty bar too many.
    std::istringstream words(text + " |");
    for (std::string word; words >> word;) {
        if (word == "|") {
            if (++bars == 1)
                stepsPerBar = pattern.steps;
            // Compares running totals, so the first uneven bar is the one named: after 4 steps and
            // then 3, 7 is not 8.
            if (pattern.steps != bars * stepsPerBar)
                throw std::runtime_error(
                    fmt::format("bar {} does not have {} steps like the first", bars, stepsPerBar));
            continue;
        }
        if (word == "-") {
            // The last hit must reach right up to this step, so "C5 . -" is refused. A hold may
            // cross a bar line.
            if (pattern.hits.empty() || pattern.hits.back().step + pattern.hits.back().steps != pattern.steps)
                throw std::runtime_error(fmt::format("a \"-\" in bar {} has no note to hold", bars + 1));
            ++pattern.hits.back().steps;
        } else if (word != ".") {
            pattern.hits.push_back({pattern.steps, 1, word});
        }
        ++pattern.steps;
    }
    if (pattern.hits.empty())
        throw std::runtime_error("there are no notes");
    return pattern;
}

std::vector<Key> ParseKeys(const std::string& text, const std::optional<Chord>& chord) {
    std::vector<Key> keys;
    if (text == "*" && chord) {
        // Kept within one octave, so that the notes move little from chord to chord.
        for (int interval : {0, chord->third, chord->fifth, chord->seventh})
            if (interval != Octave)
                keys.push_back(IntoOctaveFrom(LowestChordNote, chord->root + interval));
        return keys;
    }
    // A "*" without a chord also ends up here, and ParseKey refuses it.
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, '+');)
        keys.push_back(ParseKey(part, chord));
    return keys;
}

} // namespace sound
