// Measures the game beside a bare floor, in one run: the floor and the game each run in a process of their own, so that
// their memory and their first pictures are their own.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "bench/figures.h"
#include "bench/scaled_board.h"
#include "engine/platform/files.h"
#include "engine/platform/installation.h"

extern char** environ;

namespace {

using namespace bench;
namespace fs = std::filesystem;

constexpr int FloorFrames = 200;
/// A level is created this many times, and the median counts.
constexpr int LevelBuilds = 3;
constexpr int LogicRounds = 2;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Child {
    Process process;
    std::string report;
    /// The moment on the steady clock at which the child was started.
    std::int64_t start = 0;
};

/// Runs a program to its end, and reads the report that it wrote.
Child RunChild(const fs::path& program, std::vector<std::string> arguments, const fs::path& report) {
    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Child child;
    pid_t pid = 0;
    child.start = Now();
    if (const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ); error != 0)
        throw std::runtime_error(fmt::format("cannot start {}: {}", program.string(), std::strerror(error)));
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        throw std::runtime_error(fmt::format("lost {}", program.string()));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} failed", fmt::join(arguments, " ")));
    child.process.PeakResidentKb = usage.ru_maxrss;
    const std::optional<std::string> text = engine::TryReadFile(report);
    if (!text)
        throw std::runtime_error(fmt::format("{} wrote no report", program.string()));
    child.report = *text;
    return child;
}

/// Adds one run of the floor.
void MeasureFloor(const fs::path& folder, Floor& floor) {
    const fs::path report = folder / fmt::format("floor_{}.json", floor.Processes.size());
    Child child = RunChild(engine::ExecutableFolder() / "bench_floor", {std::to_string(FloorFrames), report}, report);
    const auto json = nlohmann::json::parse(child.report);
    child.process.FirstPicture = json.at("first_picture").get<std::int64_t>() - child.start;
    floor.Processes.push_back(child.process);
    const auto frames = json.at("frames").get<std::vector<std::int64_t>>();
    floor.Frames.insert(floor.Frames.end(), frames.begin(), frames.end());
}

GameFigures MeasureGame(const fs::path& folder, const std::string& name, std::vector<std::string> arguments,
                        Game& game) {
    const fs::path report = folder / (name + ".json");
    arguments.insert(arguments.end(), {"--game", report, "--data-dir", folder / name});
    Child child = RunChild(fs::canonical("/proc/self/exe"), arguments, report);
    GameFigures figures = GameFiguresFromJson(child.report);
    child.process.FirstPicture = figures.FirstPicture - child.start;
    game.Processes.push_back(child.process);
    return figures;
}

int RunGameSide(const GameRun& run, const fs::path& report) {
    try {
        engine::WriteFileAtomically(report, ToJson(RunGame(run)));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        GameRun run;
        bool isJson = false;
        int scaledFrames = 1500;
        std::string report, overlay;
        CLI::App flags("Measures the game's speed and memory beside a bare floor.", "bench");
        flags.add_flag("--json", isJson, "Print one object of figures");
        flags
            .add_option("--level", run.Level,
                        "The level to play; by default the one with the most cells and characters")
            ->type_name("NAME");
        flags.add_option("--seed", run.Seed, "The seed of all randomness")->type_name("N");
        flags.add_option("--scaled-frames", scaledFrames, "How many frames to measure on the larger board")
            ->type_name("N");
        // The game's side, run as a process of its own.
        flags.add_option("--game", report)->group("");
        flags.add_option("--data-dir", run.DataFolder)->group("");
        flags.add_option("--overlay", overlay)->group("");
        flags.add_option("--most-frames", run.MostFrames)->group("");
        flags.add_option("--level-builds", run.LevelBuilds)->group("");
        bool isUndrawn = false;
        flags.add_flag("--undrawn", isUndrawn)->group("");
        CLI11_PARSE(flags, argc, argv);

        if (!report.empty()) {
            run.IsDrawn = !isUndrawn;
            if (!overlay.empty())
                run.Overlay = overlay;
            return RunGameSide(run, report);
        }

        // Real GL, drawn in memory: no display is needed, and none is disturbed.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const engine::TemporaryFolder scratch;
        const fs::path& folder = scratch.Path();
        const std::vector<std::string> common{"--seed", std::to_string(run.Seed)};

        // The machine's load changes while the game runs, so the floor runs between its parts too.
        Floor floor;
        Game game;
        MeasureFloor(folder, floor);
        std::vector<std::string> usualArguments = common;
        usualArguments.insert(usualArguments.end(), {"--level-builds", std::to_string(LevelBuilds)});
        if (!run.Level.empty())
            usualArguments.insert(usualArguments.end(), {"--level", run.Level});
        game.Usual = MeasureGame(folder, "usual", usualArguments, game);
        MeasureFloor(folder, floor);

        // Logic alone takes little time, in which a busy machine's bursts weigh much: the quicker of two runs counts.
        WriteDoubledLevel(engine::ExecutableFolder() / "content", game.Usual.LevelPath, folder / "overlay");
        std::vector<std::string> undrawnArguments = common;
        undrawnArguments.insert(undrawnArguments.end(), {"--level", game.Usual.Level, "--undrawn"});
        std::vector<std::string> scaledArguments = undrawnArguments;
        scaledArguments.insert(scaledArguments.end(),
                               {"--overlay", folder / "overlay", "--most-frames", std::to_string(scaledFrames)});
        const auto keepQuicker = [](GameFigures& kept, GameFigures figures) {
            if (kept.Logic.empty() || Mean(figures.Logic) < Mean(kept.Logic))
                kept = std::move(figures);
        };
        for (int round = 0; round < LogicRounds; ++round) {
            keepQuicker(game.Undrawn, MeasureGame(folder, fmt::format("undrawn_{}", round), undrawnArguments, game));
            keepQuicker(game.Scaled, MeasureGame(folder, fmt::format("scaled_{}", round), scaledArguments, game));
        }
        MeasureFloor(folder, floor);

        const Figures figures = Compare(floor, game);
        fmt::print("{}\n", isJson ? ToJson(figures) : ToTable(figures, floor, game));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
