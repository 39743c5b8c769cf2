/*
 * Reads a recipe and its instruments from JSON into layers of notes with times in seconds. Fields
 * copies each value that is present over a default and refuses names that no one asked for.
 * ToRecipe first completes the Score that all layers share, then ToLayer reads each layer's voice
 * and pattern, and Arrange spreads the pattern into notes. Failures are thrown as exceptions, and
 * each level of Within adds where it happened.
 */
#include "recipe.h"

#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "notation.h"

namespace sound {
namespace {

using Json = nlohmann::json;
using Instruments = std::map<std::string, Voice>;

// Both ends are allowed.
struct Range {
    double min, max;
};

// Used for seconds and also for some fields in beats. The minimum is above zero, so a step read
// with it can be divided by.
constexpr Range Duration{0.0005, 300};
constexpr Range Hertz{10, 20000};
constexpr Range Share{0, 1};
constexpr Range Amount{0, 100};
// For a hit written "o"; an "x" has the full gain.
constexpr double SoftHitGain = 0.45;
// Seconds, for a layer without notes whose voice gives neither a length nor a decay.
constexpr double PlainHitLength = 0.1;

/// Runs `read`, and puts `place` before the message of any failure.
auto Within(const std::string& place, auto read) {
    // Nested calls build up a path, as in "tap.sound: layers[0]: gain: 200 is not a number from 0
    // to 100".
    try {
        return read();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

double ToNumber(const Json& json, Range range) {
    // The type is checked first, so the comparisons only ever see numbers.
    if (!json.is_number() || json < range.min || json > range.max)
        throw std::runtime_error(fmt::format("{} is not a number from {} to {}", json.dump(), range.min, range.max));
    return json;
}

/// A list, or one value standing for a list of one.
Json ToList(const Json& json) {
    // Refused here, so callers can count on at least one element.
    if (json.is_array() && json.empty())
        throw std::runtime_error("the list is empty");
    return json.is_array() ? json : Json::array({json});
}

Sweep ToSweep(const Json& json) {
    Sweep sweep;
    for (const Json& value : ToList(json))
        sweep.push_back(ToNumber(value, Hertz));
    return sweep;
}

Overtone ToOvertone(const Json& json) {
    // A lone number has size 1 and so is refused as well.
    if (json.size() != 3)
        throw std::runtime_error("expected [ratio, strength, decay]");
    return {ToNumber(json[0], Amount), ToNumber(json[1], Amount), ToNumber(json[2], Duration)};
}

// Even a single overtone needs the outer list, as in [[2, 0.5, 0.3]]; without it each number would
// be taken for an overtone and refused.
std::vector<Overtone> ToOvertones(const Json& json) {
    std::vector<Overtone> overtones;
    std::ranges::transform(ToList(json), std::back_inserter(overtones), ToOvertone);
    return overtones;
}

Wobble ToWobble(const Json& json) {
    if (json.size() != 2)
        throw std::runtime_error("expected [rate, depth]");
    return {ToNumber(json[0], Amount), ToNumber(json[1], Amount)};
}

Wave ToWave(const Json& json) {
    // Keyed by JSON values, so that a number or a list is looked up and refused with the same
    // message as a misspelt name.
    static const std::map<Json, Wave> waves{{"sine", Wave::Sine},
                                            {"triangle", Wave::Triangle},
                                            {"square", Wave::Square},
                                            {"saw", Wave::Saw},
                                            {"noise", Wave::Noise}};
    if (!waves.contains(json))
        throw std::runtime_error(fmt::format("{} is not a wave", json.dump()));
    return waves.at(json);
}

/// A list of lines reads as one text with a bar line between them.
std::string ToBars(const Json& json) {
    // ["C5 .", "E5 ."] becomes "C5 . | E5 .", so a line always ends a bar.
    return fmt::to_string(fmt::join(ToList(json).get<std::vector<std::string>>(), " | "));
}

/// Reads the fields of an object and remembers which, so that a misspelt one is noticed.
class Fields {
public:
    explicit Fields(const Json& object) : _object(object) {
        if (!object.is_object())
            throw std::runtime_error("expected an object");
    }

    void Read(const std::string& name, auto& target, auto convert) {
        // Remembered even if the object lacks it, as RefuseOthers needs only the names that are
        // allowed.
        _known.insert(name);
        // A missing field leaves the target as it was, which is how defaults and an instrument's
        // values survive.
        if (_object.contains(name))
            target = Within(name, [&] { return convert(_object[name]); });
    }

    void Read(const std::string& name, auto& target, Range range) {
        Read(name, target, [range](const Json& json) { return ToNumber(json, range); });
    }

    // Call it after the last Read; a field not yet read would be refused as unknown.
    void RefuseOthers() const {
        for (const auto& field : _object.items())
            if (!_known.contains(field.key()))
                throw std::runtime_error(fmt::format("unknown field \"{}\"", field.key()));
    }

private:
    // Held by reference, so the object must outlive this reader.
    const Json& _object;
    std::set<std::string> _known;
};

// Shared by instruments and layers, so both accept the same fields. Only those present are
// overwritten.
void ReadVoice(Fields& fields, Voice& voice) {
    fields.Read("wave", voice.wave, ToWave);
    fields.Read("pitch", voice.pitch, ToSweep);
    fields.Read("glide", voice.glide, Duration);
    fields.Read("length", voice.length, Duration);
    fields.Read("attack", voice.attack, Duration);
    fields.Read("decay", voice.decay, Duration);
    fields.Read("sustain", voice.sustain, Share);
    fields.Read("release", voice.release, Duration);
    fields.Read("overtones", voice.overtones, ToOvertones);
    fields.Read("fm", voice.fm, ToOvertone);
    fields.Read("vibrato", voice.vibrato, ToWobble);
    fields.Read("tremolo", voice.tremolo, ToWobble);
    fields.Read("detune", voice.detune, Range{-24, 24});
    fields.Read("lowpass", voice.lowpass, ToSweep);
    fields.Read("highpass", voice.highpass, ToSweep);
    fields.Read("bandpass", voice.bandpass, ToSweep);
    fields.Read("resonance", voice.resonance, Range{0.1, 30});
}

/// What all layers of a recipe keep time by. Without a tempo a beat is a second.
struct Score {
    double tempo = 60;
    // The most delay, reached at the half beat, as a share of a beat.
    double swing = 0;
    std::optional<double> loopBeats;
    std::vector<Chord> chords;

    /// Swing delays the second half of each beat.
    double Seconds(double beats) const {
        const double part = beats - std::floor(beats);
        // The delay grows from nothing on the beat to its most at the half and shrinks again, so
        // whole beats stay put. At tempo 120 with swing 0.2, beat 1.5 falls at (1.5 + 0.1) * 0.5 =
        // 0.8 s rather than 0.75. Swing of at most 0.5 keeps later beats later.
        return (beats + swing * std::min(part, 1 - part)) * 60 / tempo;
    }

    std::optional<Chord> ChordAt(double beats) const {
        if (chords.empty() || !loopBeats)
            return std::nullopt;
        // The chords share the loop equally: of four over 16 beats, beat 8 has the third. The
        // small addition keeps a beat on a boundary from rounding down to the chord before, and
        // the remainder carries beats past the end round to the first.
        return chords[size_t(beats / *loopBeats * double(chords.size()) + 1e-6) % chords.size()];
    }
};

/// How a layer plays its pattern. Times are in beats.
struct Playing {
    // Without one the layer sounds once, at `at`.
    std::optional<Pattern> pattern;
    double at = 0;
    std::optional<double> until; ///< The pattern repeats up to here; by default all round the loop, or not at all.
    double step = 0.5;
    double gain = 1;
    double fade = 1; ///< The gain is multiplied by this after each hit.
    double transpose = 0;
};

int CountRepeats(const Pattern& pattern, const Playing& playing, const Score& score) {
    const double beats = pattern.steps * playing.step;
    // By default the span is the whole loop even if the layer starts late; what then runs past the
    // end is folded round to the start by MixDown. Without a loop the span is the pattern itself,
    // played once.
    const double span = playing.until ? *playing.until - playing.at : score.loopBeats.value_or(beats);
    const double repeats = std::round(span / beats);
    // Only whole repeats are accepted, with a little room for rounding: 4 beats fill 16 but not
    // 10. The first test also catches an `until` that is not after `at`.
    if (repeats < 1 || std::abs(repeats * beats - span) > 1e-6)
        throw std::runtime_error(fmt::format("a pattern of {} beats cannot fill {}", beats, span));
    return int(repeats);
}

std::vector<Note> Arrange(const Voice& voice, const Playing& playing, const Score& score) {
    if (!playing.pattern) {
        // The voice's own length comes first, then its decay, then the plain default.
        const double length = voice.length.value_or(voice.decay.value_or(PlainHitLength));
        return {{score.Seconds(playing.at), length, std::nullopt, playing.gain}};
    }
    std::vector<Note> notes;
    // Not reset between repeats, so a fade runs on through the whole layer: with 0.5 the hits get
    // 1, 0.5, 0.25 and so on.
    double gain = playing.gain;
    const int repeats = CountRepeats(*playing.pattern, playing, score);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (const Hit& hit : playing.pattern->hits) {
            // Steps of earlier repeats are added before scaling to beats.
            const double beat = playing.at + (repeat * playing.pattern->steps + hit.step) * playing.step;
            const double start = score.Seconds(beat);
            // The end is converted to seconds separately, because with swing equal numbers of
            // beats do not last equally long. A length in the voice overrides how long the step is
            // held.
            const double length = voice.length.value_or(score.Seconds(beat + hit.steps * playing.step) - start);
            if (hit.text == "x" || hit.text == "o")
                notes.push_back({start, length, std::nullopt, hit.text == "x" ? gain : gain * SoftHitGain});
            else
                for (Key key : ParseKeys(hit.text, score.ChordAt(beat)))
                    notes.push_back({start, length, Frequency(key + playing.transpose), gain});
            gain *= playing.fade;
        }
    }
    return notes;
}

Layer ToLayer(const Json& json, const Instruments& instruments, const Score& score, double room) {
    // Starts from the recipe's room, which the layer's own field may replace.
    Layer layer{.room = room};
    Fields fields(json);
    // Must come before ReadVoice: it replaces the whole voice, which would wipe out the layer's
    // own settings.
    fields.Read("instrument", layer.voice, [&](const Json& name) {
        if (!instruments.contains(name))
            throw std::runtime_error(fmt::format("{} is not an instrument", name.dump()));
        return instruments.at(name);
    });
    ReadVoice(fields, layer.voice);
    fields.Read("room", layer.room, Share);

    Playing playing;
    fields.Read("notes", playing.pattern, [](const Json& notes) { return ParsePattern(ToBars(notes)); });
    fields.Read("at", playing.at, Range{0, Duration.max});
    fields.Read("until", playing.until, Duration);
    fields.Read("step", playing.step, Duration);
    fields.Read("gain", playing.gain, Amount);
    fields.Read("fade", playing.fade, Range{0, 2});
    fields.Read("transpose", playing.transpose, Range{-48, 48});
    fields.RefuseOthers();
    // Comes after all the fields are read, since the arrangement depends on the voice's length as
    // well as on the step, gain and transposition.
    layer.notes = Within("notes", [&] { return Arrange(layer.voice, playing, score); });
    return layer;
}

Recipe ToRecipe(const Json& json, const Instruments& instruments) {
    Recipe recipe;
    Score score;
    double room = 0;
    Json layers;
    Fields fields(json);
    fields.Read("level", recipe.level, Range{-60, -6});
    fields.Read("room", room, Share);
    fields.Read("tempo", score.tempo, Range{30, 300});
    fields.Read("swing", score.swing, Range{0, 0.5});
    // In beats here; it becomes seconds below, once tempo and swing are known.
    fields.Read("loop", score.loopBeats, Range{0.05, 512});
    fields.Read("chords", score.chords, [](const Json& chords) { return ParseChords(ToBars(chords)); });
    fields.Read("layers", layers, ToList);
    fields.RefuseOthers();
    // A recipe without the field leaves a null here, which counts as empty.
    if (layers.empty())
        throw std::runtime_error("there are no \"layers\"");
    if (!score.chords.empty() && !score.loopBeats)
        throw std::runtime_error("\"chords\" need a \"loop\" to spread over");

    // At tempo 120, 16 beats make 8 seconds.
    if (score.loopBeats)
        recipe.loop = score.Seconds(*score.loopBeats);
    // The layers read so far give the index for messages, starting from 0.
    for (const Json& layer : layers)
        recipe.layers.push_back(Within(fmt::format("layers[{}]", recipe.layers.size()),
                                       [&] { return ToLayer(layer, instruments, score, room); }));
    return recipe;
}

Instruments ToInstruments(const Json& json) {
    Instruments instruments;
    for (const auto& entry : json.items()) {
        Within(entry.key(), [&] {
            Fields fields(entry.value());
            // Looking up the key creates a voice with its defaults, which is then filled in place.
            // An instrument cannot build on another, as "instrument" is not among the fields read.
            ReadVoice(fields, instruments[entry.key()]);
            fields.RefuseOthers();
        });
    }
    return instruments;
}

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot be read");
    // Comments are allowed in the file; a mistake in the syntax throws, and the caller's Within
    // puts the file's name before it.
    return Json::parse(stream, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

} // namespace

Recipe ReadRecipe(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile) {
    // The instruments are read anew on each call, and wrapped separately so that a mistake in them
    // names their file and not the recipe.
    const Instruments instruments = Within(instrumentsFile, [&] { return ToInstruments(ReadJson(instrumentsFile)); });
    return Within(file, [&] { return ToRecipe(ReadJson(file), instruments); });
}

} // namespace sound
