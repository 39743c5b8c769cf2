// The benchmark's figures: the game's measurements over the floor's of the same run.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench/game_side.h"

namespace bench {

/// What the kernel and a child process told of one side.
struct Process {
    std::int64_t PeakResidentKb = 0;
};

/// A window left alone: the processor time of all of its threads over some wall-clock time, in nanoseconds.
struct Still {
    std::int64_t Cpu = 0, Time = 0;
    int Frames = 0;
    /// Of those frames, the ones that put a new picture on the screen.
    int Pictures = 0;

    /// The share of one core that it used.
    double Cores() const { return Time > 0 ? static_cast<double>(Cpu) / static_cast<double>(Time) : 0; }
};

/// A game started in a window: from starting the process to its first settled screen, and that screen left alone.
struct Opened {
    std::int64_t Settled = 0;
    Still Left;
};

/// The machine's load average over the last minute, when the run began and when it ended, and its processors.
struct Load {
    double Start = 0, End = 0;
    int Processors = 0;
};

/// Several runs of the floor, spread over the run of the game.
struct Floor {
    std::vector<Process> Processes;
    std::vector<std::int64_t> Frames;
    /// Its window drawn once and then left alone, and redrawn at 60 frames a second.
    Still Once, Redrawn;
};

struct Game {
    GameFigures Usual;
    /// The same play again, drawing nothing, which shows what the logic costs by itself: one for each round.
    std::vector<GameFigures> Undrawn;
    /// On a board with four times the cells, drawing nothing, side by side with the round's usual board.
    std::vector<GameFigures> Scaled;
    /// Level after level from a new player's start, drawn, with the speakers open.
    Process Levels;
    int LevelsPlayed = 0;
    /// A returning player's city and a new player's first board, each in a window.
    Opened Returning, New;
    /// The returning player's city again, with every animator paused once it has settled: a screen on which nothing
    /// moves.
    Opened StillCity;
};

/// A figure, and the most that it may be.
struct Figure {
    std::string Name;
    double Value = 0;
    /// Empty for a figure that is only told.
    std::optional<double> Cap;
    /// What it measures, in a few words.
    std::string About;

    bool IsOver() const { return Cap && !(Value <= *Cap); }
};

struct Figures {
    std::vector<Figure> List;
    Load MachineLoad;

    const Figure& operator[](std::string_view name) const;
    bool IsAnyOver() const;
};

double Mean(std::span<const std::int64_t> values);
/// The least value that at least `fraction` of them do not exceed.
double Percentile(std::vector<std::int64_t> values, double fraction);
/// Of the first `count` values at most.
double MeanOfFirst(std::span<const std::int64_t> values, std::size_t count);
/// The middle value, or the mean of the two in the middle.
double Median(std::vector<double> values);
double Median(std::span<const std::int64_t> values);

Figures Compare(const Floor& floor, const Game& game, const Load& load);

/// One object with the figures by name, and the machine's load.
std::string ToJson(const Figures& figures);
/// The figures beside their targets, and the measurements that they come from.
std::string ToTable(const Figures& figures, const Floor& floor, const Game& game);

} // namespace bench
