// The benchmark's figures: the game's measurements over the floor's of the same run.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bench/game_side.h"

namespace bench {

/// What the kernel and a child process told of one side.
struct Process {
    /// From starting the process to its first picture, in nanoseconds.
    std::int64_t FirstPicture = 0;
    std::int64_t PeakResidentKb = 0;
};

/// Several runs of the floor, spread over the run of the game.
struct Floor {
    std::vector<Process> Processes;
    std::vector<std::int64_t> Frames;
};

struct Game {
    /// The usual board's first. They all start alike.
    std::vector<Process> Processes;
    GameFigures Usual;
    /// The same play again, drawing nothing, which shows what the logic costs by itself: one for each round.
    std::vector<GameFigures> Undrawn;
    /// On a board with four times the cells, drawing nothing, side by side with the round's usual board.
    std::vector<GameFigures> Scaled;
};

struct Figures {
    double FrameRatio = 0, FrameP99Ratio = 0, LogicRatio = 0, LevelBuildRatio = 0, FirstPictureRatio = 0;
    double ExtraMemoryMb = 0;
    int DrawCalls = 0;
    double IdleAllocations = 0;
    double ScaleRatio = 0;
};

double Mean(std::span<const std::int64_t> values);
/// The least value that at least `fraction` of them do not exceed.
double Percentile(std::vector<std::int64_t> values, double fraction);
/// Of the first `count` values at most.
double MeanOfFirst(std::span<const std::int64_t> values, std::size_t count);
/// The middle value, or the mean of the two in the middle.
double Median(std::vector<double> values);
double Median(std::span<const std::int64_t> values);

Figures Compare(const Floor& floor, const Game& game);

/// One object with the nine figures, by name.
std::string ToJson(const Figures& figures);
/// The figures beside their targets, and the measurements that they come from.
std::string ToTable(const Figures& figures, const Floor& floor, const Game& game);

} // namespace bench
