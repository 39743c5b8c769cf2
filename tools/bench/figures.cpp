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

double Median(std::vector<std::int64_t> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? static_cast<double>(values[half])
                             : (static_cast<double>(values[half - 1]) + static_cast<double>(values[half])) / 2;
}

Figures Compare(const Floor& floor, const Game& game) {
    const double floorFrame = Mean(floor.Frames);
    const double logic = Mean(game.Undrawn.Logic);
    // Like for like: the same stretch from the start of each level.
    const std::size_t compared = std::min(game.Undrawn.Logic.size(), game.Scaled.Logic.size());
    const auto median = [](const std::vector<Process>& processes, std::int64_t Process::* figure) {
        return Median(Each(processes, figure));
    };
    return {.FrameRatio = Mean(game.Usual.Frames) / floorFrame,
            .FrameP99Ratio = Percentile(game.Usual.Frames, 0.99) / floorFrame,
            .LogicRatio = logic / floorFrame,
            .LevelBuildRatio = Median(game.Usual.LevelBuilds) / floorFrame,
            .FirstPictureRatio =
                median(game.Processes, &Process::FirstPicture) / median(floor.Processes, &Process::FirstPicture),
            .ExtraMemoryMb = (static_cast<double>(game.Processes.front().PeakResidentKb) -
                              median(floor.Processes, &Process::PeakResidentKb)) /
                             1024,
            .DrawCalls = game.Usual.MostDrawCalls,
            .IdleAllocations =
                game.Usual.IdleFrames > 0 ? static_cast<double>(game.Usual.IdleAllocations) / game.Usual.IdleFrames : 0,
            .ScaleRatio = MeanOfFirst(game.Scaled.Logic, compared) / MeanOfFirst(game.Undrawn.Logic, compared)};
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
    std::string table =
        fmt::format("Level {} ({} cells, {} characters): {} frames, {}. The floor: {} frames in {} runs.\n"
                    "The board with four times the cells: {} cells, {} frames.\n\n",
                    usual.Level, usual.Cells, usual.Characters, usual.Frames.size(), usual.Result, floor.Frames.size(),
                    floor.Processes.size(), game.Scaled.Cells, game.Scaled.Frames.size());
    table += fmt::format("{:<20} {:>9} {:>7}  {}\n", "figure", "measured", "target", "from");
    const auto row = [&](std::string_view name, double value, std::string_view target, const std::string& from) {
        table += fmt::format("{:<20} {:>9.3f} {:>7}  {}\n", name, value, target, from);
    };
    row("frame_ratio", figures.FrameRatio, "<= 2",
        fmt::format("{:.2f} ms a frame; the floor's {:.2f} ms", Milliseconds(Mean(usual.Frames)),
                    Milliseconds(floorFrame)));
    row("frame_p99_ratio", figures.FrameP99Ratio, "<= 4",
        fmt::format("{:.2f} ms; the floor's own p99 {:.2f} ms", Milliseconds(Percentile(usual.Frames, 0.99)),
                    Milliseconds(Percentile(floor.Frames, 0.99))));
    row("logic_ratio", figures.LogicRatio, "<= 0.1",
        fmt::format("{:.3f} ms a frame in a run that draws nothing; {:.3f} ms in the drawn frames",
                    Milliseconds(Mean(game.Undrawn.Logic)), Milliseconds(Mean(usual.Logic))));
    row("level_build_ratio", figures.LevelBuildRatio, "<= 12",
        fmt::format("the median of {} ms", Listed(usual.LevelBuilds, 1e6)));
    row("first_picture_ratio", figures.FirstPictureRatio, "<= 2",
        fmt::format("medians of {} ms; the floor's {} ms", Listed(Each(game.Processes, &Process::FirstPicture), 1e6),
                    Listed(Each(floor.Processes, &Process::FirstPicture), 1e6)));
    row("extra_memory_mb", figures.ExtraMemoryMb, "<= 60",
        fmt::format("a peak of {:.1f} MB; the floor's {} MB", game.Processes.front().PeakResidentKb / 1024.0,
                    Listed(Each(floor.Processes, &Process::PeakResidentKb), 1024)));
    row("draw_calls", figures.DrawCalls, "<= 25", "the most in one frame of the level");
    row("idle_allocations", figures.IdleAllocations, "0",
        fmt::format("{} in {} frames of a waiting board, at most {} in one", usual.IdleAllocations, usual.IdleFrames,
                    usual.MostIdleAllocations));
    row("scale_ratio", figures.ScaleRatio, "<= 5",
        fmt::format(
            "{:.3f} ms of logic a frame on the larger board, over its first {} frames",
            Milliseconds(MeanOfFirst(game.Scaled.Logic, std::min(game.Undrawn.Logic.size(), game.Scaled.Logic.size()))),
            std::min(game.Undrawn.Logic.size(), game.Scaled.Logic.size())));
    return table;
}

} // namespace bench
