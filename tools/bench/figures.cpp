#include "bench/figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double MeanOfFirst(std::span<const std::int64_t> values, std::size_t count) {
    return Mean(values.first(std::min(count, values.size())));
}

double Percentile(std::vector<std::int64_t> values, double fraction) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return static_cast<double>(values[std::clamp<std::size_t>(rank, 1, values.size()) - 1]);
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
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
        least.resize(std::min(least.size(), round.Logic.size()));
        for (std::size_t frame = 0; frame < least.size(); ++frame)
            least[frame] = std::min(least[frame], round.Logic[frame]);
    }
    return least;
}

/// Like for like: the same stretch from the start of each level.
double ScaleOf(std::span<const std::int64_t> usual, std::span<const std::int64_t> scaled) {
    const std::size_t compared = std::min(usual.size(), scaled.size());
    return MeanOfFirst(scaled, compared) / MeanOfFirst(usual, compared);
}

double UndrawnLogic(const Game& game) {
    return Mean(LeastOverRounds(game.Undrawn));
}

double ScaledLogic(const Game& game) {
    const std::vector<std::int64_t> usual = LeastOverRounds(game.Undrawn), scaled = LeastOverRounds(game.Scaled);
    return MeanOfFirst(scaled, std::min(usual.size(), scaled.size()));
}

/// What each round alone would give, which shows how much the machine's load moved it.
std::vector<double> ScaleOfEachRound(const Game& game) {
    std::vector<double> scales;
    for (std::size_t round = 0; round < std::min(game.Undrawn.size(), game.Scaled.size()); ++round)
        scales.push_back(ScaleOf(game.Undrawn[round].Logic, game.Scaled[round].Logic));
    return scales;
}

/// The frames of a waiting board, drawn and undrawn, on both boards.
struct Idle {
    std::int64_t frames = 0, allocations = 0, most = 0;
};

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

Figures Compare(const Floor& floor, const Game& game) {
    const double floorFrame = Mean(floor.Frames);
    const auto median = [](const std::vector<Process>& processes, std::int64_t Process::* figure) {
        return Median(Each(processes, figure));
    };
    const Idle idle = IdleOf(game);
    return {.FrameRatio = Mean(game.Usual.Frames) / floorFrame,
            .FrameP99Ratio = Percentile(game.Usual.Frames, 0.99) / floorFrame,
            .LogicRatio = UndrawnLogic(game) / floorFrame,
            .LevelBuildRatio = Median(game.Usual.LevelBuilds) / floorFrame,
            .FirstPictureRatio =
                median(game.Processes, &Process::FirstPicture) / median(floor.Processes, &Process::FirstPicture),
            .ExtraMemoryMb = (static_cast<double>(game.Processes.front().PeakResidentKb) -
                              median(floor.Processes, &Process::PeakResidentKb)) /
                             1024,
            .DrawCalls = game.Usual.MostDrawCalls,
            .IdleAllocations =
                idle.frames > 0 ? static_cast<double>(idle.allocations) / static_cast<double>(idle.frames) : 0,
            .ScaleRatio = ScaleOf(LeastOverRounds(game.Undrawn), LeastOverRounds(game.Scaled))};
}

std::string ToJson(const Figures& figures) {
    const auto round = [](double value) { return std::round(value * 1000) / 1000; };
    return nlohmann::ordered_json{{"frame_ratio", round(figures.FrameRatio)},
                                  {"frame_p99_ratio", round(figures.FrameP99Ratio)},
                                  {"logic_ratio", round(figures.LogicRatio)},
                                  {"level_build_ratio", round(figures.LevelBuildRatio)},
                                  {"first_picture_ratio", round(figures.FirstPictureRatio)},
                                  {"extra_memory_mb", round(figures.ExtraMemoryMb)},
                                  {"draw_calls", figures.DrawCalls},
                                  {"idle_allocations", round(figures.IdleAllocations)},
                                  {"scale_ratio", round(figures.ScaleRatio)}}
        .dump();
}

std::string ToTable(const Figures& figures, const Floor& floor, const Game& game) {
    const GameFigures& usual = game.Usual;
    const double floorFrame = Mean(floor.Frames);
    const std::size_t levelFrames = usual.Logic.size();
    std::string table = fmt::format(
        "Level {} ({} cells, {} characters): {} frames, {}, one in {} drawn. The floor: {} frames in {} runs.\n"
        "The board with four times the cells: {} cells, {} frames, beside the usual board in {} rounds.\n\n",
        usual.Level, usual.Cells, usual.Characters, levelFrames, usual.Result,
        usual.Frames.empty() ? 0 : (levelFrames + usual.Frames.size() - 1) / usual.Frames.size(), floor.Frames.size(),
        floor.Processes.size(), game.Scaled.empty() ? 0 : game.Scaled.front().Cells,
        game.Scaled.empty() ? 0 : game.Scaled.front().Logic.size(), game.Scaled.size());
    table += fmt::format("{:<20} {:>9} {:>7}  {}\n", "figure", "measured", "target", "from");
    const auto row = [&](std::string_view name, double value, std::string_view target, const std::string& from) {
        table += fmt::format("{:<20} {:>9.3f} {:>7}  {}\n", name, value, target, from);
    };
    const Idle idle = IdleOf(game);
    row("frame_ratio", figures.FrameRatio, "<= 2",
        fmt::format("{:.2f} ms a frame; the floor's {:.2f} ms", Milliseconds(Mean(usual.Frames)),
                    Milliseconds(floorFrame)));
    row("frame_p99_ratio", figures.FrameP99Ratio, "<= 4",
        fmt::format("{:.2f} ms; the floor's own p99 {:.2f} ms", Milliseconds(Percentile(usual.Frames, 0.99)),
                    Milliseconds(Percentile(floor.Frames, 0.99))));
    row("logic_ratio", figures.LogicRatio, "<= 0.1",
        fmt::format("{:.3f} ms a frame, drawing nothing, each frame's least of the rounds; {:.3f} ms right after a "
                    "drawn frame",
                    Milliseconds(UndrawnLogic(game)), Milliseconds(Mean(usual.LogicAfterDrawing))));
    row("level_build_ratio", figures.LevelBuildRatio, "<= 12",
        fmt::format("the median of {} ms", Listed(usual.LevelBuilds, 1e6)));
    row("first_picture_ratio", figures.FirstPictureRatio, "<= 2",
        fmt::format("medians of {} ms; the floor's {} ms", Listed(Each(game.Processes, &Process::FirstPicture), 1e6),
                    Listed(Each(floor.Processes, &Process::FirstPicture), 1e6)));
    row("extra_memory_mb", figures.ExtraMemoryMb, "<= 60",
        fmt::format("a peak of {:.1f} MB; the floor's {} MB", game.Processes.front().PeakResidentKb / 1024.0,
                    Listed(Each(floor.Processes, &Process::PeakResidentKb), 1024)));
    row("draw_calls", figures.DrawCalls, "<= 25", "the most in one drawn frame of the level");
    row("idle_allocations", figures.IdleAllocations, "0",
        fmt::format("{} in {} frames of a waiting board, at most {} in one", idle.allocations, idle.frames, idle.most));
    row("scale_ratio", figures.ScaleRatio, "<= 5",
        fmt::format("{:.3f} ms of logic a frame on the larger board, each frame's least of {} rounds; each round "
                    "alone {:.2f}",
                    Milliseconds(ScaledLogic(game)), game.Scaled.size(), fmt::join(ScaleOfEachRound(game), ", ")));
    return table;
}

} // namespace bench
