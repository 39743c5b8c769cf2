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
    /// Of a drawn run, one frame in this many is drawn and timed; the others are only stepped. Each drawn frame is a
    /// whole picture, so leaving some out changes no other frame's work.
    int DrawEvery = 1;
    /// The first time that the board waits, the player holds back, and once the board has settled, this many frames
    /// are counted for their allocations alone; a drawn run draws them all. Work that the game repeats every few
    /// seconds shows there.
    int HeldIdleFrames = 0;
    /// When set, the run writes this file once its level is made, and waits for `Go` before the level's first frame, so
    /// that two runs can play side by side.
    std::optional<std::filesystem::path> Ready, Go;
    /// When set, the run writes there a line for each drawn frame that it counts, to find out what the longest
    /// ones spend their time on.
    std::optional<std::filesystem::path> FramesReport;
};

/// A run that plays level after level from a new player's start, as a player would, with the speakers open; the
/// kernel tells its memory.
struct LevelsRun {
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 1;
    int Levels = 10;
    /// One frame in this many is drawn.
    int DrawEvery = 1;
};

/// Which screen a run in a window opens on.
enum class Opening { NewPlayer, ReturningPlayer };

/// A run of the game as the player starts it: in a window, on the wall clock, with the speakers open.
struct WindowRun {
    Opening opening = Opening::NewPlayer;
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 1;
    /// How long the settled screen is left alone while its processor time is counted.
    double StillSeconds = 10;
    /// Pauses every animator once the screen has settled, so that nothing on it moves while it is left alone.
    bool StopsMotion = false;
};

/// What a run in a window saw: moments on the steady clock, and the processor time of the whole process.
struct WindowFigures {
    std::int64_t Settled = 0;
    /// Nanoseconds of processor time, of all threads, over `StillTime` of wall clock.
    std::int64_t StillCpu = 0, StillTime = 0;
    int StillFrames = 0;
    /// Of those frames, the ones that put a new picture on the screen.
    int StillPictures = 0;
};

/// What a run saw. Times are in nanoseconds; moments are on the steady clock.
struct GameFigures {
    std::string Level;
    /// Where the level's file lies in the content, without its extension.
    std::string LevelPath;
    int Cells = 0, Characters = 0;
    std::string Result;
    /// The frames that create the level, and save, without drawing.
    std::vector<std::int64_t> LevelBuilds;
    /// The same frames with their drawing, which is the level's first picture: what the player waits for.
    std::vector<std::int64_t> LevelStarts;
    /// For each of those, the longest drawn frame of the half second before it, on the wall clock.
    std::vector<std::int64_t> BeforeLevel;
    /// The logic of each of the level's frames, in the main thread's own time, so that a busy machine's other work
    /// does not count.
    std::vector<std::int64_t> Logic;
    /// Each drawn frame on the wall clock, logic and drawing: from the one that makes the level, through the first
    /// wait, to the level's end.
    std::vector<std::int64_t> Frames;
    /// The same frames in the main thread's own time.
    std::vector<std::int64_t> MainThread;
    /// On the wall clock, the logic of each frame that follows a drawn one, as every frame in the window does: drawing
    /// leaves the caches cold.
    std::vector<std::int64_t> LogicAfterDrawing;
    int MostDrawCalls = 0;
    int IdleFrames = 0;
    std::int64_t IdleAllocations = 0, MostIdleAllocations = 0;
};

BOOST_DESCRIBE_STRUCT(GameFigures, (),
                      (Level, LevelPath, Cells, Characters, Result, LevelBuilds, LevelStarts, BeforeLevel, Logic,
                       Frames, MainThread, LogicAfterDrawing, MostDrawCalls, IdleFrames, IdleAllocations,
                       MostIdleAllocations))
BOOST_DESCRIBE_STRUCT(WindowFigures, (), (Settled, StillCpu, StillTime, StillFrames, StillPictures))

GameFigures RunGame(const GameRun& run);
void RunLevels(const LevelsRun& run);
WindowFigures RunWindow(const WindowRun& run);
/// Makes the data folder of a player who has come this far, and leaves the game.
void PrepareReturningPlayer(const std::filesystem::path& dataFolder, const std::string& level, std::uint64_t seed);

std::string ToJson(const GameFigures& figures);
GameFigures GameFiguresFromJson(const std::string& text);
std::string ToJson(const WindowFigures& figures);
WindowFigures WindowFiguresFromJson(const std::string& text);

} // namespace bench
