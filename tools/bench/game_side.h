// The game's half of the benchmark: the busiest level played by the greedy player, each frame timed and drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace bench {

struct GameRun {
    /// Empty for the busiest level of the campaign.
    std::string Level;
    std::filesystem::path DataFolder;
    /// Content that takes the place of the shipped files of the same names.
    std::optional<std::filesystem::path> Overlay;
    std::uint64_t Seed = 1;
    /// The level's frames that are measured at the most; the run stops there.
    int MostFrames = 1 << 30;
    /// How many times the level is created, each time in a new application.
    int LevelBuilds = 1;
    /// Whether the level's frames are drawn, or only stepped.
    bool IsDrawn = true;
};

/// What a run saw. Times are in nanoseconds; moments are on the steady clock.
struct GameFigures {
    std::string Level;
    /// Where the level's file lies in the content, without its extension.
    std::string LevelPath;
    int Cells = 0, Characters = 0;
    std::string Result;
    std::int64_t FirstPicture = 0;
    /// The frames that create the level, and save, without drawing.
    std::vector<std::int64_t> LevelBuilds;
    /// For each of the level's frames: its logic, and the whole frame with drawing.
    std::vector<std::int64_t> Logic, Frames;
    int MostDrawCalls = 0;
    int IdleFrames = 0;
    std::int64_t IdleAllocations = 0, MostIdleAllocations = 0;
};

BOOST_DESCRIBE_STRUCT(GameFigures, (),
                      (Level, LevelPath, Cells, Characters, Result, FirstPicture, LevelBuilds, Logic, Frames,
                       MostDrawCalls, IdleFrames, IdleAllocations, MostIdleAllocations))

GameFigures RunGame(const GameRun& run);

std::string ToJson(const GameFigures& figures);
GameFigures GameFiguresFromJson(const std::string& text);

} // namespace bench
