/*
 * Turns raw measurements of the game and of the floor into named figures, most of them ratios with
 * a cap, and prints them as JSON or as a table. Compare does the reckoning and fills the list;
 * ToJson and ToTable then read that list in its order. ToTable also goes back to the raw
 * measurements to explain each figure, so it must be given the same floor and game that Compare
 * had. Nothing is kept between calls, and times stay in nanoseconds until they are divided or
 * printed.
 */
#include "bench/figures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace bench {

namespace {

double Milliseconds(double nanoseconds) {
    return nanoseconds / 1e6;
}

std::vector<std::int64_t> Each(const std::vector<Process>& processes, std::int64_t Process::* figure) {
    std::vector<std::int64_t> values;
    values.reserve(processes.size());
    for (const Process& process : processes)
        values.push_back(process.*figure);
    return values;
}

// Divides each value by `unit` and keeps one decimal: 1500000 and 2000000 with a unit of 1e6 give
// "1.5, 2.0". Kilobytes become megabytes with a unit of 1024.
std::string Listed(const std::vector<std::int64_t>& values, double unit) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (std::int64_t value : values)
        texts.push_back(fmt::format("{:.1f}", static_cast<double>(value) / unit));
    return fmt::format("{}", fmt::join(texts, ", "));
}

} // namespace

double Mean(std::span<const std::int64_t> values) {
    if (values.empty())
        return 0;
    // The sum starts from 0.0, not 0, so it is added up as a double and cannot overflow an
    // integer.
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double MeanOfFirst(std::span<const std::int64_t> values, std::size_t count) {
    // A span's first() may not be asked for more than it holds, hence the smaller of the two.
    return Mean(values.first(std::min(count, values.size())));
}

// Sorts its own copy, so the caller's frames keep their order in time. An empty list gives 0.
double Percentile(std::vector<std::int64_t> values, double fraction) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // The nearest rank, counted from 1: for 150 values and 0.99, 148.5 rounds up to 149, which is
    // index 148. A fraction of 1 gives the greatest value. The clamp keeps a fraction of 0 at the
    // least value, where rank - 1 would otherwise wrap round.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return static_cast<double>(values[std::clamp<std::size_t>(rank, 1, values.size()) - 1]);
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    // For 1, 2, 3, 4 `half` is 2, so the result is (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

double Median(std::span<const std::int64_t> values) {
    return Median(std::vector<double>(values.begin(), values.end()));
}

namespace {

/// Each frame's least logic over the rounds. The rounds play the same frames, and a busy machine only ever adds time,
/// so this leaves out what other work cost each round.
std::vector<std::int64_t> LeastOverRounds(const std::vector<GameFigures>& rounds) {
    if (rounds.empty())
        return {};
    std::vector<std::int64_t> least = rounds.front().Logic;
    for (const GameFigures& round : rounds) {
        // Rounds may differ in length, so only the frames that all of them have are kept: 5, 9, 7
        // and 6, 4 give 5, 4. Cutting first also keeps the loop below within both lists.
        least.resize(std::min(least.size(), round.Logic.size()));
        for (std::size_t frame = 0; frame < least.size(); ++frame)
            least[frame] = std::min(least[frame], round.Logic[frame]);
    }
    return least;
}

/// Like for like: the same stretch from the start of each level.
double ScaleOf(std::span<const std::int64_t> usual, std::span<const std::int64_t> scaled) {
    // With 300 usual frames and 200 scaled, the first 200 of each are compared. If either side is
    // empty the quotient is 0 / 0, a NaN, which Figure::IsOver counts as over its cap.
    const std::size_t compared = std::min(usual.size(), scaled.size());
    return MeanOfFirst(scaled, compared) / MeanOfFirst(usual, compared);
}

double UndrawnLogic(const Game& game) {
    return Mean(LeastOverRounds(game.Undrawn));
}

// The upper half of the quotient that ScaleOf forms, cut to the same length, so that the table
// shows the time behind scale_ratio.
double ScaledLogic(const Game& game) {
    const std::vector<std::int64_t> usual = LeastOverRounds(game.Undrawn), scaled = LeastOverRounds(game.Scaled);
    return MeanOfFirst(scaled, std::min(usual.size(), scaled.size()));
}

/// What each round alone would give, which shows how much the machine's load moved it.
std::vector<double> ScaleOfEachRound(const Game& game) {
    std::vector<double> scales;
    // Round by round, the two boards were played side by side, so each is divided by its own
    // partner; a round without one is left out.
    for (std::size_t round = 0; round < std::min(game.Undrawn.size(), game.Scaled.size()); ++round)
        scales.push_back(ScaleOf(game.Undrawn[round].Logic, game.Scaled[round].Logic));
    return scales;
}

/// The frames of a waiting board, drawn and undrawn, on both boards.
struct Idle {
    std::int64_t frames = 0, allocations = 0, most = 0;
};

// Compare and ToTable both take their idle counts from here, so the figure and its explanation
// agree. The counts are summed before dividing, so every waiting frame weighs the same.
Idle IdleOf(const Game& game) {
    Idle idle;
    const auto add = [&](const GameFigures& figures) {
        idle.frames += figures.IdleFrames;
        idle.allocations += figures.IdleAllocations;
        idle.most = std::max(idle.most, figures.MostIdleAllocations);
    };
    add(game.Usual);
    std::ranges::for_each(game.Undrawn, add);
    std::ranges::for_each(game.Scaled, add);
    return idle;
}

} // namespace

// The reference points into List and holds only while List is unchanged. An unknown name throws
// rather than giving an empty figure.
const Figure& Figures::operator[](std::string_view name) const {
    const auto found = std::ranges::find(List, name, &Figure::Name);
    if (found == List.end())
        throw std::out_of_range(fmt::format("no figure {}", name));
    return *found;
}

// A figure without a cap is never over, so those that are only told cannot fail a run.
bool Figures::IsAnyOver() const {
    return std::ranges::any_of(List, &Figure::IsOver);
}

Figures Compare(const Floor& floor, const Game& game, const Load& load) {
    // The divisor of all the frame ratios. Without floor frames it is 0, and the quotients become
    // infinite or NaN, which a cap does not let through.
    const double floorFrame = Mean(floor.Frames);
    const GameFigures& usual = game.Usual;
    const Idle idle = IdleOf(game);
    // The median, so that one floor process with an odd peak does not move the memory figure.
    const double floorMemoryKb = Median(Each(floor.Processes, &Process::PeakResidentKb));
    const auto seconds = [](std::int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e9; };
    Figures figures{.MachineLoad = load};
    // Each row is name, value, cap and description. A name added here needs an entry in ToTable's
    // `from` as well, or printing the table throws. The cap of 0 on idle_allocations means that a
    // single allocation in any waiting frame puts it over.
    figures.List = {
        {"frame_ratio", Mean(usual.Frames) / floorFrame, 1.5, "mean drawn frame / the floor's frame"},
        {"frame_p99_ratio", Percentile(usual.Frames, 0.99) / floorFrame, 2.5,
         "99th percentile drawn frame / the floor's frame"},
        {"frame_max_ratio", Percentile(usual.Frames, 1) / floorFrame, 4, "longest drawn frame / the floor's frame"},
        {"main_thread_ratio", Mean(usual.MainThread) / floorFrame, 0.15,
         "main thread's own time a drawn frame / the floor's frame"},
        {"level_start_ratio", Median(usual.LevelStarts) / floorFrame, 6,
         "building a level and drawing it / the floor's frame"},
        {"returning_settled_s", seconds(game.Returning.Settled), 1.2,
         "start to a returning player's settled city, in seconds"},
        {"new_settled_s", seconds(game.New.Settled), std::nullopt,
         "start to a new player's settled first board, in seconds"},
        {"waiting_board_cpu_ratio", game.New.Left.Cores() / floor.Redrawn.Cores(), 0.5,
         "a waiting board's processor time / the floor's redrawn at 60 fps"},
        {"city_cores", game.Returning.Left.Cores(), std::nullopt,
         "the city's share of one core, its price moving as always"},
        {"still_menu_cores", game.StillCity.Left.Cores(), 0.05,
         "the share of one core of a city on which nothing moves"},
        {"extra_memory_mb", (static_cast<double>(game.Levels.PeakResidentKb) - floorMemoryKb) / 1024, 50,
         "peak resident memory over the floor's, in MB"},
        {"draw_calls", static_cast<double>(usual.MostDrawCalls), 25, "the most in one frame"},
        {"idle_allocations",
         idle.frames > 0 ? static_cast<double>(idle.allocations) / static_cast<double>(idle.frames) : 0, 0,
         "heap allocations a frame while the board waits"},
        {"scale_ratio", ScaleOf(LeastOverRounds(game.Undrawn), LeastOverRounds(game.Scaled)), 5,
         "logic a frame on a board of 4 times the cells / the usual"},
    };
    return figures;
}

std::string ToJson(const Figures& figures) {
    // Keeps three decimals: 1.23456 becomes 1235 / 1000 = 1.235. Caps are checked on the unrounded
    // value, so a figure shown at its cap may still be over it.
    const auto round = [](double value) { return std::round(value * 1000) / 1000; };
    // The ordered kind keeps the figures in the order of the list; the plain one would sort them
    // by name.
    nlohmann::ordered_json json;
    for (const Figure& figure : figures.List)
        json[figure.Name] = round(figure.Value);
    // Shares the object with the figures, so no figure may be called "load".
    json["load"] = {{"start", figures.MachineLoad.Start},
                    {"end", figures.MachineLoad.End},
                    {"processors", figures.MachineLoad.Processors}};
    return json.dump();
}

std::string ToTable(const Figures& figures, const Floor& floor, const Game& game) {
    const GameFigures& usual = game.Usual;
    const double floorFrame = Mean(floor.Frames);
    // Logic holds an entry for each of the level's played frames, while Frames holds only drawn
    // ones, those of the first wait included, so the two counts in the heading differ.
    const std::size_t levelFrames = usual.Logic.size();
    std::string table = fmt::format(
        "Level {} ({} cells, {} characters): {} frames, {}, {} drawn with the first wait. The floor: {} frames in {} "
        "runs. The machine's load: {:.1f} at the start, {:.1f} at the end, on {} processors.\n"
        "The board with four times the cells: {} cells, {} frames, beside the usual board in {} rounds.\n\n",
        usual.Level, usual.Cells, usual.Characters, levelFrames, usual.Result, usual.Frames.size(), floor.Frames.size(),
        floor.Processes.size(), figures.MachineLoad.Start, figures.MachineLoad.End, figures.MachineLoad.Processors,
        game.Scaled.empty() ? 0 : game.Scaled.front().Cells, game.Scaled.empty() ? 0 : game.Scaled.front().Logic.size(),
        game.Scaled.size());
    table += fmt::format("{:<24} {:>9} {:>7}  {}\n", "figure", "measured", "cap", "from");
    const Idle idle = IdleOf(game);
    // The keys are views of string literals, which outlive the map.
    const std::map<std::string_view, std::string> from{
        {"frame_ratio", fmt::format("{:.2f} ms a frame; the floor's {:.2f} ms", Milliseconds(Mean(usual.Frames)),
                                    Milliseconds(floorFrame))},
        {"frame_p99_ratio",
         fmt::format("{:.2f} ms; the floor's own p99 {:.2f} ms", Milliseconds(Percentile(usual.Frames, 0.99)),
                     Milliseconds(Percentile(floor.Frames, 0.99)))},
        {"frame_max_ratio",
         fmt::format("{:.2f} ms; the level's first frame {:.2f} ms", Milliseconds(Percentile(usual.Frames, 1)),
                     usual.Frames.empty() ? 0 : Milliseconds(usual.Frames.front()))},
        {"main_thread_ratio", fmt::format("{:.3f} ms a drawn frame; {:.3f} ms of logic a frame drawing nothing",
                                          Milliseconds(Mean(usual.MainThread)), Milliseconds(UndrawnLogic(game)))},
        {"level_start_ratio",
         fmt::format("the median of {} ms; of which building {} ms; the longest frame of the half second before {} ms",
                     Listed(usual.LevelStarts, 1e6), Listed(usual.LevelBuilds, 1e6), Listed(usual.BeforeLevel, 1e6))},
        {"returning_settled_s", "the wall clock, from starting the process"},
        {"new_settled_s", "the wall clock, from starting the process"},
        {"waiting_board_cpu_ratio",
         fmt::format("{:.2f} cores in {} frames, {} of them new pictures; the floor drawn once {:.3f}, redrawn {:.2f}",
                     game.New.Left.Cores(), game.New.Left.Frames, game.New.Left.Pictures, floor.Once.Cores(),
                     floor.Redrawn.Cores())},
        {"city_cores", fmt::format("over {:.1f} s, {} frames, {} of them new pictures", game.Returning.Left.Time / 1e9,
                                   game.Returning.Left.Frames, game.Returning.Left.Pictures)},
        {"still_menu_cores",
         fmt::format("over {:.1f} s, {} frames, {} of them new pictures", game.StillCity.Left.Time / 1e9,
                     game.StillCity.Left.Frames, game.StillCity.Left.Pictures)},
        {"extra_memory_mb",
         fmt::format("a peak of {:.1f} MB over {} levels; the floor's {} MB", game.Levels.PeakResidentKb / 1024.0,
                     game.LevelsPlayed, Listed(Each(floor.Processes, &Process::PeakResidentKb), 1024))},
        {"draw_calls", "the most in one drawn frame of the level"},
        {"idle_allocations", fmt::format("{} in {} frames of a waiting board, at most {} in one", idle.allocations,
                                         idle.frames, idle.most)},
        {"scale_ratio",
         fmt::format("{:.3f} ms of logic a frame on the larger board, each frame's least of {} rounds; "
                     "each round alone {:.2f}",
                     Milliseconds(ScaledLogic(game)), game.Scaled.size(), fmt::join(ScaleOfEachRound(game), ", "))},
    };
    for (const Figure& figure : figures.List) {
        // The shortest form of the number, as in "<= 1.5" or "<= 50"; a figure without a cap
        // leaves the column blank.
        const std::string cap = figure.Cap ? fmt::format("<= {:g}", *figure.Cap) : "";
        // Looked up with at(), so a figure that has no explanation throws instead of printing an
        // empty one.
        table += fmt::format("{:<24} {:>9.3f} {:>7}  {}{}\n", figure.Name, figure.Value, cap,
                             figure.IsOver() ? "OVER: " : "", from.at(figure.Name));
    }
    return table;
}

} // namespace bench
