#include "bench/figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bench {

namespace {

double Milliseconds(double nanoseconds) {
    return nanoseconds / 1e6;
}

} // namespace

double Mean(std::span<const std::int64_t> values) {
    if (values.empty())
        return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Percentile(std::vector<std::int64_t> values, double fraction) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return static_cast<double>(values[std::clamp<std::size_t>(rank, 1, values.size()) - 1]);
}

Figures Compare(const Floor& floor, const Process& game, const GameFigures& usual, const GameFigures& scaled) {
    const double floorFrame = Mean(floor.Frames);
    const double logic = Mean(usual.Logic);
    return {.FrameRatio = Mean(usual.Frames) / floorFrame,
            .FrameP99Ratio = Percentile(usual.Frames, 0.99) / floorFrame,
            .LogicRatio = logic / floorFrame,
            .LevelBuildRatio = static_cast<double>(usual.LevelBuild) / floorFrame,
            .FirstPictureRatio =
                static_cast<double>(game.FirstPicture) / static_cast<double>(floor.Process.FirstPicture),
            .ExtraMemoryMb = static_cast<double>(game.PeakResidentKb - floor.Process.PeakResidentKb) / 1024,
            .DrawCalls = usual.MostDrawCalls,
            .IdleAllocations = usual.IdleFrames > 0 ? static_cast<double>(usual.IdleAllocations) / usual.IdleFrames : 0,
            .ScaleRatio = Mean(scaled.Logic) / logic};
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

std::string ToTable(const Figures& figures, const Floor& floor, const Process& game, const GameFigures& usual,
                    const GameFigures& scaled) {
    const double floorFrame = Mean(floor.Frames);
    std::string table = fmt::format("Level {} ({} cells, {} characters), {} frames, {}; the floor {} frames\n"
                                    "The board at four times its cells: {} cells, {} frames\n\n",
                                    usual.Level, usual.Cells, usual.Characters, usual.Frames.size(), usual.Result,
                                    floor.Frames.size(), scaled.Cells, scaled.Frames.size());
    table += fmt::format("{:<20} {:>9} {:>9}  {}\n", "figure", "measured", "target", "from");
    const auto row = [&](std::string_view name, double value, std::string_view target, const std::string& from) {
        table += fmt::format("{:<20} {:>9.3f} {:>9}  {}\n", name, value, target, from);
    };
    row("frame_ratio", figures.FrameRatio, "<= 2",
        fmt::format("{:.2f} ms a frame, the floor's {:.2f} ms", Milliseconds(Mean(usual.Frames)),
                    Milliseconds(floorFrame)));
    row("frame_p99_ratio", figures.FrameP99Ratio, "<= 4",
        fmt::format("{:.2f} ms; the floor's p99 {:.2f} ms", Milliseconds(Percentile(usual.Frames, 0.99)),
                    Milliseconds(Percentile(floor.Frames, 0.99))));
    row("logic_ratio", figures.LogicRatio, "<= 0.1",
        fmt::format("{:.3f} ms a frame without drawing", Milliseconds(Mean(usual.Logic))));
    row("level_build_ratio", figures.LevelBuildRatio, "<= 12",
        fmt::format("{:.2f} ms for the frame that creates the level", Milliseconds(usual.LevelBuild)));
    row("first_picture_ratio", figures.FirstPictureRatio, "<= 2",
        fmt::format("{:.1f} ms, the floor's {:.1f} ms", Milliseconds(game.FirstPicture),
                    Milliseconds(floor.Process.FirstPicture)));
    row("extra_memory_mb", figures.ExtraMemoryMb, "<= 60",
        fmt::format("peak {:.1f} MB, the floor's {:.1f} MB", game.PeakResidentKb / 1024.0,
                    floor.Process.PeakResidentKb / 1024.0));
    row("draw_calls", figures.DrawCalls, "<= 25", "the most in one frame of the level");
    row("idle_allocations", figures.IdleAllocations, "0",
        fmt::format("{} in {} waiting frames, at most {} in one", usual.IdleAllocations, usual.IdleFrames,
                    usual.MostIdleAllocations));
    row("scale_ratio", figures.ScaleRatio, "<= 5",
        fmt::format("{:.3f} ms of logic a frame on the larger board", Milliseconds(Mean(scaled.Logic))));
    return table;
}

} // namespace bench
