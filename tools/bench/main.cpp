// Measures the game beside a bare floor, in one run: the floor and the game each run in a process of their own, so that
// their memory and their first pictures are their own.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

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

constexpr int FloorFrames = 120;
/// A level is created this many times, and the median counts.
constexpr int LevelBuilds = 3;
/// Level after level, played from a new player's start for the memory that they take.
constexpr int MemoryLevels = 10;
/// Of those, one frame in this many is drawn: every picture that the levels show goes into the atlas.
constexpr int MemoryDrawEvery = 4;
/// How long a settled screen is left alone while its processor time is counted.
constexpr double StillSeconds = 10;
/// Longer than the longest that the game waits before it tries something again: the ads' five seconds.
constexpr int HeldIdleFrames = 6 * 60;
/// Drawn, a waiting board's frames are alike: a few show what drawing them allocates.
constexpr int HeldDrawnFrames = 30;
/// Each round plays both boards side by side, and each frame counts with its quickest round.
constexpr int LogicRounds = 4;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Child {
    std::string command;
    fs::path report;
    pid_t pid = 0;
    /// The moment on the steady clock at which the child was started.
    std::int64_t start = 0;
    Process process;
    std::string text;
};

/// Starts a program that writes its report into `report`.
Child StartChild(const fs::path& program, std::vector<std::string> arguments, const fs::path& report) {
    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Child child{.command = fmt::format("{}", fmt::join(arguments, " ")), .report = report};
    child.start = Now();
    if (const int error = posix_spawn(&child.pid, program.c_str(), nullptr, nullptr, argv.data(), environ); error != 0)
        throw std::runtime_error(fmt::format("cannot start {}: {}", program.string(), std::strerror(error)));
    return child;
}

/// Waits for the child's end, and reads its report.
void FinishChild(Child& child) {
    int status = 0;
    rusage usage{};
    if (wait4(child.pid, &status, 0, &usage) != child.pid)
        throw std::runtime_error(fmt::format("lost {}", child.command));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} failed", child.command));
    child.process.PeakResidentKb = usage.ru_maxrss;
    const std::optional<std::string> text = engine::TryReadFile(child.report);
    if (!text)
        throw std::runtime_error(fmt::format("{} wrote no report", child.command));
    child.text = *text;
}

Still StillFromJson(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    return {.Cpu = json.at("cpu").get<std::int64_t>(),
            .Time = json.at("time").get<std::int64_t>(),
            .Frames = json.at("frames").get<int>()};
}

/// The floor's window left alone, drawn once or redrawn every frame.
Still MeasureFloorStill(const fs::path& folder, bool isRedrawn) {
    const std::string how = isRedrawn ? "redrawn" : "once";
    const fs::path report = folder / fmt::format("floor_{}.json", how);
    Child child = StartChild(engine::ExecutableFolder() / "bench_floor",
                             {"--still", fmt::format("{}", StillSeconds), how, report}, report);
    FinishChild(child);
    return StillFromJson(child.text);
}

double LoadNow() {
    double load = 0;
    if (getloadavg(&load, 1) != 1)
        return -1;
    return load;
}

/// Adds one run of the floor.
void MeasureFloor(const fs::path& folder, Floor& floor) {
    const fs::path report = folder / fmt::format("floor_{}.json", floor.Processes.size());
    Child child = StartChild(engine::ExecutableFolder() / "bench_floor", {std::to_string(FloorFrames), report}, report);
    FinishChild(child);
    const auto json = nlohmann::json::parse(child.text);
    floor.Processes.push_back(child.process);
    const auto frames = json.at("frames").get<std::vector<std::int64_t>>();
    floor.Frames.insert(floor.Frames.end(), frames.begin(), frames.end());
}

Child StartGame(const fs::path& folder, const std::string& name, std::vector<std::string> arguments) {
    const fs::path report = folder / (name + ".json");
    arguments.insert(arguments.end(), {"--game", report, "--data-dir", folder / name});
    return StartChild(fs::canonical("/proc/self/exe"), arguments, report);
}

/// Starts a game that waits for `go` once its level is made, and returns at that moment.
Child StartPaired(const fs::path& folder, const std::string& name, std::vector<std::string> arguments,
                  const fs::path& go) {
    const fs::path ready = folder / (name + ".ready");
    arguments.insert(arguments.end(), {"--ready", ready, "--go", go});
    Child child = StartGame(folder, name, arguments);
    while (!fs::exists(ready)) {
        int status = 0;
        if (waitpid(child.pid, &status, WNOHANG) == child.pid)
            throw std::runtime_error(fmt::format("{} ended before its level was made", child.command));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return child;
}

GameFigures FinishGame(Child& child) {
    FinishChild(child);
    return GameFiguresFromJson(child.text);
}

/// Starts the game in a window on that data folder, and waits for its first screen to settle and be left alone.
/// `opening` is "new", "returning", or "still" for a returning player's city whose animators pause once it settled.
Opened MeasureOpening(const fs::path& folder, const std::string& name, const fs::path& data, std::uint64_t seed,
                      const std::string& opening) {
    const fs::path report = folder / (name + ".json");
    Child child = StartChild(
        fs::canonical("/proc/self/exe"),
        {"--window", opening, "--window-report", report, "--data-dir", data, "--seed", std::to_string(seed)}, report);
    FinishChild(child);
    const WindowFigures figures = WindowFiguresFromJson(child.text);
    return {.Settled = figures.Settled - child.start,
            .Left = {.Cpu = figures.StillCpu,
                     .Time = figures.StillTime,
                     .Frames = figures.StillFrames,
                     .Pictures = figures.StillPictures}};
}

template <class Work>
int RunSide(const fs::path& report, Work work) {
    try {
        engine::WriteFileAtomically(report, work());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}

int Measure(int argc, char** argv) {
    GameRun run;
    bool isJson = false;
    int scaledFrames = 1500;
    std::string report, overlay;
    CLI::App flags("Measures the game's speed and memory beside a bare floor.", "bench");
    flags.add_flag("--json", isJson, "Print one object of figures");
    flags.add_option("--level", run.Level, "The level to play; by default the one with the most cells and characters")
        ->type_name("NAME");
    flags.add_option("--seed", run.Seed, "The seed of all randomness")->type_name("N");
    flags.add_option("--scaled-frames", scaledFrames, "How many frames to measure on the larger board")->type_name("N");
    // The game's side, run as a process of its own.
    flags.add_option("--game", report)->group("");
    flags.add_option("--data-dir", run.DataFolder)->group("");
    flags.add_option("--overlay", overlay)->group("");
    std::string ready, go;
    flags.add_option("--ready", ready)->group("");
    flags.add_option("--go", go)->group("");
    flags.add_option("--most-frames", run.MostFrames)->group("");
    flags.add_option("--level-builds", run.LevelBuilds)->group("");
    flags.add_option("--draw-every", run.DrawEvery)->group("")->check(CLI::PositiveNumber);
    flags.add_option("--held-idle-frames", run.HeldIdleFrames)->group("");
    std::string framesReport;
    flags.add_option("--frames-report", framesReport)->group("");
    bool isUndrawn = false;
    flags.add_flag("--undrawn", isUndrawn)->group("");
    LevelsRun levels;
    std::string levelsReport, windowReport, window, prepared;
    flags.add_option("--levels-report", levelsReport)->group("");
    flags.add_option("--levels", levels.Levels)->group("");
    flags.add_option("--levels-draw-every", levels.DrawEvery)->group("")->check(CLI::PositiveNumber);
    flags.add_option("--window", window)->group("")->check(CLI::IsMember({"new", "returning", "still"}));
    flags.add_option("--window-report", windowReport)->group("");
    flags.add_option("--prepare-report", prepared)->group("");
    bool isChecked = false;
    flags.add_flag("--check", isChecked, "Exit with 3 when a figure is over its cap");
    CLI11_PARSE(flags, argc, argv);

    if (!levelsReport.empty()) {
        levels.DataFolder = run.DataFolder;
        levels.Seed = run.Seed;
        return RunSide(levelsReport, [&] {
            RunLevels(levels);
            return std::string("{}");
        });
    }
    if (!windowReport.empty()) {
        const WindowRun windowRun{.opening = window == "new" ? Opening::NewPlayer : Opening::ReturningPlayer,
                                  .DataFolder = run.DataFolder,
                                  .Seed = run.Seed,
                                  .StillSeconds = StillSeconds,
                                  .StopsMotion = window == "still"};
        return RunSide(windowReport, [&] { return ToJson(RunWindow(windowRun)); });
    }
    if (!prepared.empty()) {
        return RunSide(prepared, [&] {
            PrepareReturningPlayer(run.DataFolder, run.Level, run.Seed);
            return std::string("{}");
        });
    }
    if (!report.empty()) {
        run.IsDrawn = !isUndrawn;
        if (!overlay.empty())
            run.Overlay = overlay;
        if (!framesReport.empty())
            run.FramesReport = framesReport;
        if (!ready.empty() && !go.empty()) {
            run.Ready = ready;
            run.Go = go;
        }
        return RunSide(report, [&] { return ToJson(RunGame(run)); });
    }

    try {
        // Real GL, drawn in memory: no display is needed, and none is disturbed. The speakers open on a device that
        // mixes and plays nothing.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        Load load{.Start = LoadNow(), .Processors = static_cast<int>(std::thread::hardware_concurrency())};
        const engine::TemporaryFolder scratch;
        const fs::path& folder = scratch.Path();
        const std::vector<std::string> common{"--seed", std::to_string(run.Seed)};

        // The machine's load changes while the game runs, so the floor runs between its parts too.
        Floor floor;
        Game game;
        MeasureFloor(folder, floor);
        std::vector<std::string> usualArguments = common;
        usualArguments.insert(usualArguments.end(), {"--level-builds", std::to_string(LevelBuilds),
                                                     "--held-idle-frames", std::to_string(HeldDrawnFrames)});
        if (!run.Level.empty())
            usualArguments.insert(usualArguments.end(), {"--level", run.Level});
        Child usual = StartGame(folder, "usual", usualArguments);
        game.Usual = FinishGame(usual);
        MeasureFloor(folder, floor);

        WriteDoubledLevel(engine::ExecutableFolder() / "content", game.Usual.LevelPath, folder / "overlay");
        std::vector<std::string> undrawnArguments = common;
        // Both boards wait alike before their first measured frame, so that their frames begin at the same point of
        // the level.
        undrawnArguments.insert(undrawnArguments.end(), {"--level", game.Usual.Level, "--undrawn", "--held-idle-frames",
                                                         std::to_string(HeldIdleFrames)});
        std::vector<std::string> scaledArguments = undrawnArguments;
        scaledArguments.insert(scaledArguments.end(),
                               {"--overlay", folder / "overlay", "--most-frames", std::to_string(scaledFrames)});
        for (int round = 0; round < LogicRounds; ++round) {
            // One starts once the other has made its level, so that no first picture waits for another start; then
            // both play at once, and the machine's load weighs on them alike.
            const fs::path go = folder / fmt::format("go_{}", round);
            Child scaled = StartPaired(folder, fmt::format("scaled_{}", round), scaledArguments, go);
            Child undrawn;
            try {
                undrawn = StartPaired(folder, fmt::format("undrawn_{}", round), undrawnArguments, go);
            } catch (const std::exception&) {
                kill(scaled.pid, SIGTERM);
                waitpid(scaled.pid, nullptr, 0);
                throw;
            }
            engine::WriteFileAtomically(go, "");
            // Both are waited for before a failure of either is told, so that none outlives the bench.
            std::exception_ptr failure;
            for (auto [child, figures] : {std::pair{&undrawn, &game.Undrawn}, {&scaled, &game.Scaled}}) {
                try {
                    figures->push_back(FinishGame(*child));
                } catch (const std::exception&) {
                    failure = std::current_exception();
                }
            }
            if (failure)
                std::rethrow_exception(failure);
        }
        MeasureFloor(folder, floor);

        Child played = StartChild(fs::canonical("/proc/self/exe"),
                                  {"--levels-report", folder / "levels.json", "--levels", std::to_string(MemoryLevels),
                                   "--levels-draw-every", std::to_string(MemoryDrawEvery), "--data-dir",
                                   folder / "levels", "--seed", std::to_string(run.Seed)},
                                  folder / "levels.json");
        FinishChild(played);
        game.Levels = played.process;
        game.LevelsPlayed = MemoryLevels;

        // A returning player stands where the measured level is next; a new player's folder is empty.
        Child preparing = StartChild(fs::canonical("/proc/self/exe"),
                                     {"--prepare-report", folder / "prepared.json", "--data-dir", folder / "returning",
                                      "--level", game.Usual.Level, "--seed", std::to_string(run.Seed)},
                                     folder / "prepared.json");
        FinishChild(preparing);
        // A start in a window saves as it closes, so the still city starts from a copy of the same folder.
        fs::copy(folder / "returning", folder / "still", fs::copy_options::recursive);
        game.Returning = MeasureOpening(folder, "returning_window", folder / "returning", run.Seed, "returning");
        game.StillCity = MeasureOpening(folder, "still_window", folder / "still", run.Seed, "still");
        game.New = MeasureOpening(folder, "new_window", folder / "new", run.Seed, "new");
        floor.Once = MeasureFloorStill(folder, false);
        floor.Redrawn = MeasureFloorStill(folder, true);
        MeasureFloor(folder, floor);
        load.End = LoadNow();

        const Figures figures = Compare(floor, game, load);
        fmt::print("{}\n", isJson ? ToJson(figures) : ToTable(figures, floor, game));
        return isChecked && figures.IsAnyOver() ? 3 : 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    // For what fails before the measuring's own handler: setting up the flags.
    try {
        return Measure(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
