/*
 * Turns finished sounds into numbers and judges them. MeasureAll walks the recipes under `Sounds`,
 * takes from each whether it loops, reads the wave built from it, and passes the samples through
 * Measure, then the result through Faults. The same rows then serve twice more: one-shots are
 * compared in pairs, and each name with its loop flag goes to CheckUnits, which holds the
 * content's sound units against it. Faults are printed as they are found and add to the returned
 * count; pairs that sound alike are only listed.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <numeric>
#include <ostream>

#include <fmt/format.h>
#include <fmt/ostream.h>
#include <nlohmann/json.hpp>

#include "recipe.h"

namespace sound {
namespace {

// ReadWav multiplies by this, so -32768 becomes exactly -1 and 32767 lands one step short of 1.
constexpr double FullScaleStep = 1.0 / 32768;
// Lies well above the 0.8 to which MixDown holds a peak.
constexpr double ClippedLevel = 0.98;
// A share of full scale, about -26 dB.
constexpr double InaudiblePeak = 0.05;
/// A bend this small is below what 16 bits and a small speaker reproduce as a click.
constexpr double InaudibleKink = 100 * FullScaleStep;
// A share of full scale; Faults compares the magnitude, so a shift either way counts.
constexpr double LargestDcOffset = 0.01;
// Samples taken on each side of an edge; a shorter sound gives what it has.
constexpr size_t Neighbourhood = 64;
// In seconds. It matches the window that MixDown sets the level by, so the printed level can be
// compared with the recipe's.
constexpr double LoudestStretch = 0.05;
// Samples per spectrum. More would set the bins closer together but blur changes in time, and the
// direct transform below grows with it.
constexpr size_t SpectrumSize = 4096;
// In Hz. Bins from here up are not computed, so brightness leaves out whatever lies above.
constexpr double HighestAnalysedFrequency = 11000;
/// Two one-shots closer than this in length, pitch and brightness at once may be taken for each other.
constexpr double AlikeLengthRatio = 1.25;
// Applies to pitch and to brightness separately.
constexpr double AlikeSemitones = 2;

// The second difference: zero on a straight line however steep, large where the direction changes
// suddenly. 0, 0.1, 0.2 gives 0, while 0, 0, 0.1 gives 0.1.
double Kink(double first, double second, double third) {
    return std::abs(third - 2 * second + first);
}

/// Measures the edge between `before` and `after`, given as the samples on either side of it.
Measures::Edge MeasureEdge(const Samples& before, const Samples& after) {
    // Joining both sides lets one loop measure the bends at the edge and those near it. Both sides
    // need at least two samples, because the slope below reads two on each.
    Samples line(before);
    line.insert(line.end(), after.begin(), after.end());
    Measures::Edge edge;
    // Starting from the floor keeps a tiny bend beside near-silence from counting as a click.
    edge.beside = InaudibleKink;
    const size_t seam = before.size();
    for (size_t i = 2; i < line.size(); ++i) {
        // Kink looks at three samples ending at `i`, so just these two positions have samples from
        // both sides of the seam.
        const bool across = i == seam || i == seam + 1;
        double& roughest = across ? edge.kink : edge.beside;
        roughest = std::max(roughest, Kink(line[i - 2], line[i - 1], line[i]));
    }
    edge.jump = line[seam] - line[seam - 1];
    // The step just after the seam minus the step just before it; the jump itself is in neither.
    edge.slope = (line[seam + 1] - line[seam]) - (line[seam - 1] - line[seam - 2]);
    return edge;
}

// The smaller count keeps a sound shorter than `count` within bounds; it comes back whole.
Samples Head(const Samples& samples, size_t count) {
    return {samples.begin(), samples.begin() + std::ptrdiff_t(std::min(count, samples.size()))};
}

Samples Tail(const Samples& samples, size_t count) {
    return {samples.end() - std::ptrdiff_t(std::min(count, samples.size())), samples.end()};
}

struct Loudest {
    // An index into the samples, around which Spectrum takes its stretch.
    size_t centre = 0;
    double level = 0; ///< Its root mean square, in decibels below full scale.
};

// Slides a window along the sound, adding the square of the sample that enters and subtracting
// that of the one that leaves, so the cost does not depend on the window's length.
Loudest FindLoudest(const Samples& samples) {
    const size_t window = SampleCount(LoudestStretch);
    // `most` starts below any energy, so the first sample sets it even in silence.
    double energy = 0, most = -1;
    size_t centre = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        if (energy > most) {
            most = energy;
            // `i` is the window's last sample, so its middle is half a window back, held at 0 near
            // the start.
            centre = i - std::min(i, window / 2);
        }
    }
    // Ten times the logarithm of a mean square equals twenty times that of its root. The floor
    // keeps silence finite. The divisor is the full window even for a shorter sound: one of
    // constant level and half the window's length reads 3 dB lower.
    return {centre, 10 * std::log10(std::max(most, 1e-12) / double(window))};
}

/// The strongest frequency and the spectrum's centre of mass, of a windowed stretch around `centre`.
std::pair<double, double> Spectrum(const Samples& samples, size_t centre) {
    // Starts as zeros, which stand in wherever the stretch reaches past either end of the sound.
    std::vector<double> stretch(SpectrumSize);
    // Signed, since a centre near the start puts the first index below zero.
    const auto first = std::ptrdiff_t(centre) - std::ptrdiff_t(SpectrumSize / 2);
    for (size_t i = 0; i < SpectrumSize; ++i) {
        const std::ptrdiff_t index = first + std::ptrdiff_t(i);
        // The squared sine fades the stretch to nothing at both ends, so that cutting it out does
        // not smear its frequencies over other bins.
        if (index >= 0 && size_t(index) < samples.size())
            stretch[i] = samples[size_t(index)] * std::pow(std::sin(std::numbers::pi * double(i) / SpectrumSize), 2);
    }
    const double binWidth = double(SampleRate) / SpectrumSize;
    const auto bins = size_t(HighestAnalysedFrequency / binWidth);
    std::vector<double> magnitude(bins);
    // Bin 0 stays zero, so a constant offset is neither taken for the pitch nor weighed into the
    // brightness.
    for (size_t bin = 1; bin < bins; ++bin) {
        const double step = 2 * std::numbers::pi * double(bin) / SpectrumSize;
        double re = 0, im = 0;
        for (size_t i = 0; i < SpectrumSize; ++i) {
            // A direct Fourier sum, one full pass over the stretch for each bin.
            re += stretch[i] * std::cos(step * double(i));
            im -= stretch[i] * std::sin(step * double(i));
        }
        magnitude[bin] = std::hypot(re, im);
    }
    // In silence every magnitude is zero, so this is bin 0 and the pitch comes out as 0.
    const auto strongest = size_t(std::ranges::max_element(magnitude) - magnitude.begin());
    double offset = 0; // Where the true peak lies between bins, from a parabola through the three around it.
    // The parabola needs a computed bin on each side, which leaves out bin 1 and the last one.
    if (strongest > 1 && strongest + 1 < bins) {
        const double left = magnitude[strongest - 1], middle = magnitude[strongest], right = magnitude[strongest + 1];
        // A negative curve means a real hump, and also rules out dividing by zero. With 2, 4, 3
        // the curve is -3 and the offset 0.5 * -1 / -3, about 0.17 of a bin towards the stronger
        // neighbour.
        if (const double curve = left - 2 * middle + right; curve < 0)
            offset = 0.5 * (left - right) / curve;
    }
    // Brightness is the mean of the bin frequencies weighted by magnitude, or 0 if there is
    // nothing to weigh.
    double weighted = 0, total = 0;
    for (size_t bin = 1; bin < bins; ++bin) {
        weighted += double(bin) * binWidth * magnitude[bin];
        total += magnitude[bin];
    }
    return {(double(strongest) + offset) * binWidth, total > 0 ? weighted / total : 0};
}

std::string EdgeText(const Measures::Edge& edge) {
    return fmt::format("{:+.4f} {:+.4f} {:.4f}/{:.4f}{}", edge.jump, edge.slope, edge.kink, edge.beside,
                       edge.Clicks() ? " CLICK" : "");
}

// A distance without direction: 440 and 220 are 12 apart either way round. A frequency of 0 gives
// 0, so a missing pitch never tells two sounds apart.
double Semitones(double a, double b) {
    return a > 0 && b > 0 ? std::abs(12 * std::log2(a / b)) : 0;
}

/// Every sound unit written anywhere in the content, as its clips and whether it loops, by the file that holds it.
void FindUnits(const nlohmann::json& json, const std::string& file,
               std::vector<std::tuple<std::string, std::vector<std::string>, bool>>& units) {
    // A unit is recognised by its shape, an object with an array called `clips`, wherever it is
    // nested.
    if (json.is_object() && json.contains("clips") && json["clips"].is_array()) {
        std::vector<std::string> clips;
        for (const auto& clip : json["clips"])
            if (clip.is_string())
                clips.push_back(clip);
        // A unit that does not mention `isLoop` counts as played once.
        units.emplace_back(file, clips, json.value("isLoop", false));
    }
    // The search goes on inside a unit too, as its other fields may hold further units.
    if (json.is_structured())
        for (const auto& child : json)
            FindUnits(child, file, units);
}

/// A unit that plays a one-shot round clicks at the seam, and one that plays a loop once is cut off mid-sound.
int CheckUnits(const std::filesystem::path& content, const std::map<std::string, bool>& loops, std::ostream& out) {
    std::vector<std::tuple<std::string, std::vector<std::string>, bool>> units;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        const auto extension = entry.path().extension();
        if (extension != ".asset" && extension != ".prefab")
            continue;
        std::ifstream stream(entry.path());
        // With exceptions off, text that does not parse gives a discarded value, in which
        // FindUnits finds nothing.
        const auto json = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
        FindUnits(json, std::filesystem::relative(entry.path(), content).generic_string(), units);
    }
    int faults = 0;
    for (const auto& [file, clips, isLoop] : units)
        for (const std::string& clip : clips) {
            // Recipe names are relative to `Sounds`, so "Sounds/ui/tap" is looked up as "ui/tap".
            const std::string name = clip.starts_with("Sounds/") ? clip.substr(7) : clip;
            const auto found = loops.find(name);
            std::string fault;
            if (found == loops.end())
                fault = "has no recipe";
            else if (found->second != isLoop)
                fault = isLoop ? "is played round but is a one-shot" : "is played once but is a loop";
            if (!fault.empty()) {
                fmt::print(out, "  FAULT {} in {}: {}\n", clip, file, fault);
                // Counted per use: a clip misused by two units adds two.
                ++faults;
            }
        }
    fmt::print(out, "{} sound units checked for how they play their clips\n", units.size());
    return faults;
}

} // namespace

Measures Measure(const Samples& samples, bool isLoop) {
    Measures measures;
    measures.isLoop = isLoop;
    // An empty sound keeps its zeros, so Faults calls it too quiet to hear.
    if (samples.empty())
        return measures;
    measures.seconds = double(samples.size()) / SampleRate;
    double sum = 0;
    for (float sample : samples) {
        measures.peak = std::max(measures.peak, double(std::abs(sample)));
        measures.clipped += std::abs(sample) >= ClippedLevel;
        sum += sample;
    }
    measures.dcOffset = sum / double(samples.size());
    // This always finds a sample, as the peak itself qualifies; in silence the first one does,
    // giving an onset of 0.
    const auto loud =
        std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) >= measures.peak / 2; });
    measures.onset = double(loud - samples.begin()) / SampleRate;
    const Loudest loudest = FindLoudest(samples);
    measures.level = loudest.level;
    std::tie(measures.pitch, measures.brightness) = Spectrum(samples, loudest.centre);

    // Two zeros are the least that MeasureEdge can take as one side of an edge.
    const Samples silence(2);
    // Only the edges that fit the kind of sound are measured. The others stay zero, for which
    // Clicks is false.
    if (isLoop) {
        measures.seam = MeasureEdge(Tail(samples, Neighbourhood), Head(samples, Neighbourhood));
    } else {
        measures.start = MeasureEdge(silence, Head(samples, Neighbourhood));
        measures.end = MeasureEdge(Tail(samples, Neighbourhood), silence);
    }
    return measures;
}

std::vector<std::string> Faults(const Measures& measures) {
    std::vector<std::string> faults;
    // The checks are independent, so one sound can collect several faults.
    if (measures.clipped > 0)
        faults.push_back(fmt::format("{} samples clip", measures.clipped));
    if (measures.peak < InaudiblePeak)
        faults.push_back("too quiet to hear");
    if (std::abs(measures.dcOffset) > LargestDcOffset)
        faults.push_back(fmt::format("off centre by {:.3f}", measures.dcOffset));
    if (measures.isLoop && measures.seam.Clicks())
        faults.push_back("clicks where it loops");
    if (!measures.isLoop && measures.start.Clicks())
        faults.push_back("starts with a click");
    if (!measures.isLoop && measures.end.Clicks())
        faults.push_back("is cut off with a click");
    return faults;
}

Samples ReadWav(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    // Reads up to four bytes with the lowest first: 1, 2 gives 1 + 2 * 256 = 513. It throws rather
    // than read past the end.
    const auto number = [&](size_t at, size_t count) {
        if (at + count > bytes.size())
            throw std::runtime_error(file.string() + ": is cut short");
        uint32_t value = 0;
        for (size_t i = 0; i < count; ++i)
            value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
        return value;
    };
    // Comes before the check of the header, so that a file that cannot be opened is not reported
    // as being no wave file.
    if (!stream.eof() && !stream)
        throw std::runtime_error(file.string() + ": cannot be read");
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(file.string() + ": is not a wave file");
    bool isMono16 = false;
    // Walks the chunks, each an id of four bytes, a size of four and a body. Unknown ids are
    // stepped over.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = number(at + 4, 4);
        const size_t body = at + 8;
        // These are the format code for PCM, the channels, the sample rate and the bits per
        // sample.
        if (id == "fmt ")
            isMono16 = number(body, 2) == 1 && number(body + 2, 2) == 1 && number(body + 4, 4) == SampleRate &&
                       number(body + 14, 2) == 16;
        if (id == "data") {
            // Also refuses samples that come before any format chunk, since the flag starts out
            // false.
            if (!isMono16)
                throw std::runtime_error(file.string() + ": is not 16-bit mono PCM at the synthesiser's rate");
            // Takes no more than the file holds, whatever size the chunk claims, and drops an odd
            // last byte.
            Samples samples(std::min(size, bytes.size() - body) / 2);
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = float(int16_t(number(body + 2 * i, 2)) * FullScaleStep);
            return samples;
        }
        // Chunks are padded to an even length: a body of 5 bytes is followed by one of padding.
        at = body + size + size % 2;
    }
    throw std::runtime_error(file.string() + ": has no samples");
}

int MeasureAll(const std::filesystem::path& content, const std::filesystem::path& generated, std::ostream& out) {
    const std::filesystem::path recipes = content / "Sounds";
    const std::filesystem::path instruments = recipes / "shared.instruments";
    struct Row {
        std::string name;
        Measures measures;
    };
    std::vector<Row> rows;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(recipes))
        if (entry.path().extension() == ".sound") {
            std::filesystem::path relative = std::filesystem::relative(entry.path(), recipes);
            const Recipe recipe = ReadRecipe(entry.path(), instruments);
            // The wave has the recipe's relative path: `Sounds/ui/tap.sound` is matched by
            // `Sounds/ui/tap.wav` under `generated`.
            const Samples samples = ReadWav((generated / "Sounds" / relative).replace_extension(".wav"));
            // The name has forward slashes and no extension, the form in which CheckUnits looks
            // clips up. Having a loop length is what makes a recipe a loop.
            rows.push_back({relative.replace_extension().generic_string(), Measure(samples, recipe.loop.has_value())});
        }
    // Directories are walked in no fixed order; sorting keeps the output the same from run to run.
    std::ranges::sort(rows, {}, &Row::name);

    int faults = 0;
    fmt::print(out, "{:<26} {:>7} {:>6} {:>6} {:>4} {:>7} {:>6} {:>6} {:>6}  {}\n", "sound", "seconds", "level", "peak",
               "clip", "dc", "onset", "pitch", "bright", "loop seam, or start | end: jump slope kink/beside");
    for (const auto& [name, m] : rows) {
        const std::string edges = m.isLoop ? "loop " + EdgeText(m.seam) : EdgeText(m.start) + " | " + EdgeText(m.end);
        // The column widths repeat those of the heading above and must change with them.
        fmt::print(out, "{:<26} {:>7.3f} {:>6.1f} {:>6.3f} {:>4} {:>+7.4f} {:>6.3f} {:>6.0f} {:>6.0f}  {}\n", name,
                   m.seconds, m.level, m.peak, m.clipped, m.dcOffset, m.onset, m.pitch, m.brightness, edges);
        for (const std::string& fault : Faults(m)) {
            fmt::print(out, "  FAULT {}: {}\n", name, fault);
            ++faults;
        }
    }

    fmt::print(out,
               "\nOne-shots that may be taken for each other (length within {}x, pitch and brightness within {} "
               "semitones):\n",
               AlikeLengthRatio, AlikeSemitones);
    int alike = 0;
    for (size_t a = 0; a < rows.size(); ++a)
        for (size_t b = a + 1; b < rows.size(); ++b) {
            const Measures &first = rows[a].measures, &second = rows[b].measures;
            if (first.isLoop || second.isLoop)
                continue;
            // Longer over shorter, so never below 1: 0.5 s and 0.6 s give 1.2 and pass, 0.4 s and
            // 0.6 s give 1.5 and do not.
            const double ratio = std::max(first.seconds, second.seconds) / std::min(first.seconds, second.seconds);
            if (ratio < AlikeLengthRatio && Semitones(first.pitch, second.pitch) < AlikeSemitones &&
                Semitones(first.brightness, second.brightness) < AlikeSemitones) {
                fmt::print(out, "  {} ~ {}\n", rows[a].name, rows[b].name);
                ++alike;
            }
        }
    if (alike == 0)
        fmt::print(out, "  none\n");
    // Every sound must be in here before the units are checked, or its clips would be reported as
    // having no recipe.
    std::map<std::string, bool> loops;
    for (const auto& [name, measures] : rows)
        loops[name] = measures.isLoop;
    fmt::print(out, "\n");
    faults += CheckUnits(content, loops, out);
    fmt::print(out, "{} sounds, {} faults\n", rows.size(), faults);
    return faults;
}

} // namespace sound
