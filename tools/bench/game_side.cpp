#include "bench/game_side.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/allocations.h"
#include "engine/app/application.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "framework/levels/common_levels_manager.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "playtest/playthrough.h"

namespace bench {

namespace {

using namespace game;
using Json = nlohmann::ordered_json;

/// Before its waiting frames are counted, a board that the player has left alone is given this long to settle: the
/// last falls of a turn, and what an item does, end a little after the next turn begins.
constexpr int SettlingFrames = 2 * 60;
constexpr std::chrono::seconds GoTimeout{60};
/// Half a second: the cover that hides the making of a level grows for a quarter of one.
constexpr int FramesBeforeLevel = 30;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The time that this thread has run, which a busy machine does not stretch.
std::int64_t ThreadNow() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

/// Asks without making the levels manager, which the game makes in its own order.
Ref<Level> CurrentLevel() {
    return CommonLevelsManager::HasInstance() ? Level::Current() : Ref<Level>();
}

/// Of a drawn frame that is counted, for the frames' report. Times are in nanoseconds.
struct DrawnFrame {
    std::int64_t frame = 0, wall = 0, thread = 0;
    /// The wall clock of the step, of the gathering that hands the list over, and of the wait for its drawing.
    std::int64_t step = 0, gathering = 0, drawing = 0;
    int rastersMade = 0, rastersTakenAhead = 0;
    bool isHeldBack = false;
};

/// Stops a playthrough once enough has been measured.
struct Enough {};

struct Layout {
    int cells = 0, characters = 0;
};

Layout LayoutOf(const Level& level) {
    const LevelCreateData& layout = level.GetGridController()->Layout();
    return {static_cast<int>(layout.Tiles.size()), static_cast<int>(layout.Entities.size())};
}

/// The level with the most cells and characters; the earliest of equals.
std::string BusiestLevel() {
    const auto campaign = CommonLevelsManager::Instance()->CurrentLocationsSettings();
    std::string busiest;
    int most = -1;
    for (int number = 1; number <= campaign->LevelsCount(); ++number) {
        const std::optional<LocatedLevel> located = campaign->LevelInfoByNumber(number);
        if (!located)
            continue;
        const std::shared_ptr<CommonLevelInfo> info = located->Level;
        const Ref<Level> level = info->Load().As<Level>();
        if (!level)
            continue;
        const Layout layout = LayoutOf(*level);
        if (layout.cells + layout.characters > most) {
            most = layout.cells + layout.characters;
            busiest = info->Name;
        }
    }
    if (busiest.empty())
        throw std::runtime_error("the campaign has no board");
    return busiest;
}

class Meter {
public:
    explicit Meter(const GameRun& run) : _run(run) {}

    void Frame(Application& application);
    /// The next time that the level is created, measures that frame, and then the level's own unless `isBuildOnly`.
    void Aim(std::string level, bool isBuildOnly) {
        _target = std::move(level);
        _isBuildOnly = isBuildOnly;
        _isDone = false;
    }
    bool IsDone() const { return _isDone; }
    GameFigures& Figures() { return _figures; }
    /// One line for each counted frame: its number, then the times in milliseconds, then the rasters.
    std::string FramesReport() const;

private:
    void Draw(Application& application);
    /// Counts a drawn frame of the level, on the wall clock and in the main thread's own time.
    void CountDrawn(Application& application, std::int64_t wall, std::int64_t thread);
    /// Tells that the level is made, and waits for the sign to play it.
    void WaitForGo() const;
    /// Waits, as a player who thinks, and counts what the frames of the settled board allocate.
    void HoldBack(Application& application);

    const GameRun& _run;
    GameFigures _figures;
    std::string _target;
    bool _isMeasuring = false, _isDone = false, _isBuildOnly = false, _hasHeldBack = false, _wasDrawn = false;
    /// The last drawn frames before the level appears.
    std::vector<std::int64_t> _before;
    /// Of the last drawing, for the frames' report.
    std::int64_t _gathering = 0, _drawing = 0;
    bool _isHeldBack = false;
    std::vector<DrawnFrame> _drawnFrames;
};

std::string Meter::FramesReport() const {
    std::string report =
        "drawn frame wall_ms main_ms step_ms gathering_ms drawing_ms rasters_made rasters_ahead held\n";
    const auto ms = [](std::int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; };
    for (std::size_t index = 0; const DrawnFrame& frame : _drawnFrames)
        report += fmt::format("{} {} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {} {} {}\n", index++, frame.frame,
                              ms(frame.wall), ms(frame.thread), ms(frame.step), ms(frame.gathering), ms(frame.drawing),
                              frame.rastersMade, frame.rastersTakenAhead, frame.isHeldBack ? "held" : "-");
    return report;
}

void Meter::Frame(Application& application) {
    if (Time::Frame() == 0) {
        if (_run.Overlay)
            Service<Content>().AddFolder(*_run.Overlay);
        // Opening GL is no frame of the game's: a new application draws its empty scene once before its first step.
        if (_run.IsDrawn)
            Draw(application);
    }
    const Ref<Level> before = CurrentLevel();
    // The first time that the board waits for a touch, the player holds back.
    if (_isMeasuring && !_hasHeldBack && playtest::IsChoosing(before) && !Service<Input>().IsButtonHeld()) {
        _hasHeldBack = true;
        HoldBack(application);
    }

    const std::int64_t start = Now(), threadStart = ThreadNow();
    application.Step();
    const std::int64_t threadStepped = ThreadNow(), stepped = Now();
    const Ref<Level> after = CurrentLevel();
    const bool isMade = !_isMeasuring && !_isDone && after && after != before && after->LevelInfo()->Name == _target;
    // The frame that makes the level is drawn too: its first picture is part of starting it.
    const bool isDrawn = _run.IsDrawn && (isMade || (_isMeasuring && std::ssize(_figures.Logic) % _run.DrawEvery == 0));
    // Before the level, every frame is drawn as a window draws it, so that the level's first frame makes only the
    // pictures that appear with it; the last of them are the cover that hides its making.
    const bool isBefore = _run.IsDrawn && !isMade && !_isMeasuring && !_isDone;
    if (isDrawn || isBefore)
        Draw(application);
    const std::int64_t end = Now(), threadEnd = ThreadNow();
    if (isBefore) {
        _before.push_back(end - start);
        if (std::ssize(_before) > FramesBeforeLevel)
            _before.erase(_before.begin());
    }

    if (isMade) {
        _figures.LevelBuilds.push_back(stepped - start);
        _figures.BeforeLevel.push_back(_before.empty() ? 0 : std::ranges::max(_before));
        _before.clear();
        if (isDrawn)
            _figures.LevelStarts.push_back(end - start);
        if (_isBuildOnly) {
            _isDone = true;
            throw Enough{};
        }
        _isMeasuring = true;
        _figures.Level = _target;
        _figures.LevelPath = after->LevelInfo()->LevelPrefabAsset.ResourcePath();
        const Layout layout = LayoutOf(*after);
        _figures.Cells = layout.cells;
        _figures.Characters = layout.characters;
        if (isDrawn)
            CountDrawn(application, end - start, threadEnd - threadStart);
        WaitForGo();
        return;
    }
    if (!_isMeasuring)
        return;
    if (!after || after->IsLevelFinished()) {
        _isMeasuring = false;
        _isDone = true;
        return;
    }
    _figures.Logic.push_back(threadStepped - threadStart);
    if (std::exchange(_wasDrawn, isDrawn))
        _figures.LogicAfterDrawing.push_back(stepped - start);
    if (isDrawn)
        CountDrawn(application, end - start, threadEnd - threadStart);
    if (std::ssize(_figures.Logic) >= _run.MostFrames) {
        _isMeasuring = false;
        _isDone = true;
        throw Enough{};
    }
}

void Meter::CountDrawn(Application& application, std::int64_t wall, std::int64_t thread) {
    if (_run.FramesReport) {
        const Renderer& renderer = *application.GetRenderer();
        _drawnFrames.push_back({.frame = Time::Frame(),
                                .wall = wall,
                                .thread = thread,
                                .step = wall - _gathering - _drawing,
                                .gathering = _gathering,
                                .drawing = _drawing,
                                .rastersMade = renderer.RastersMade(),
                                .rastersTakenAhead = renderer.RastersTakenAhead(),
                                .isHeldBack = _isHeldBack});
    }
    _figures.Frames.push_back(wall);
    _figures.MainThread.push_back(thread);
    _figures.MostDrawCalls = std::max(_figures.MostDrawCalls, application.GetRenderer()->DrawCalls());
}

void Meter::WaitForGo() const {
    if (!_run.Ready || !_run.Go)
        return;
    engine::WriteFileAtomically(*_run.Ready, "");
    for (const auto end = std::chrono::steady_clock::now() + GoTimeout; !std::filesystem::exists(*_run.Go);) {
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("no sign to go came");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void Meter::Draw(Application& application) {
    const std::int64_t start = Now();
    application.Draw();
    const std::int64_t handed = Now();
    // The frame's drawing is part of it, though another thread does it.
    application.WaitForDrawing();
    _gathering = handed - start;
    _drawing = Now() - handed;
}

void Meter::HoldBack(Application& application) {
    if (_run.HeldIdleFrames <= 0)
        return;
    // Drawn as the other frames are, so that what appears meanwhile is in the atlas before counting begins.
    // The waiting frames are the level's too, and are timed with the others.
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        const std::int64_t start = Now(), threadStart = ThreadNow();
        application.Step();
        if (_run.IsDrawn && (frame % _run.DrawEvery == 0 || frame == SettlingFrames - 1)) {
            Draw(application);
            CountDrawn(application, Now() - start, ThreadNow() - threadStart);
        }
    }
    // The bench's own lists of the frames must not grow while the game's allocations are counted.
    _figures.Frames.reserve(_figures.Frames.size() + _run.HeldIdleFrames);
    _figures.MainThread.reserve(_figures.MainThread.size() + _run.HeldIdleFrames);
    if (_run.FramesReport)
        _drawnFrames.reserve(_drawnFrames.size() + _run.HeldIdleFrames);
    _isHeldBack = true;
    for (int frame = 0; frame < _run.HeldIdleFrames; ++frame) {
        StartCountingAllocations();
        const std::int64_t start = Now(), threadStart = ThreadNow();
        application.Step();
        if (_run.IsDrawn) {
            Draw(application);
            CountDrawn(application, Now() - start, ThreadNow() - threadStart);
        }
        const std::int64_t allocations = StopCountingAllocations();
        ++_figures.IdleFrames;
        _figures.IdleAllocations += allocations;
        _figures.MostIdleAllocations = std::max(_figures.MostIdleAllocations, allocations);
    }
    _isHeldBack = false;
}

} // namespace

GameFigures RunGame(const GameRun& run) {
    Meter meter(run);
    playtest::Settings settings;
    settings.Application.dataFolder = run.DataFolder;
    settings.Application.size = Vector2Int(540, 960);
    settings.Application.seed = run.Seed;
    settings.RunFrame = [&meter](Application& application) { meter.Frame(application); };

    playtest::Playthrough playthrough(settings);
    const std::string level = run.Level.empty() ? BusiestLevel() : run.Level;
    for (int build = 0; build < run.LevelBuilds; ++build) {
        meter.Aim(level, build > 0);
        // Where the lessons remain, the level is made as the game starts.
        try {
            playthrough.PlaceBefore(level);
            const std::string result = playthrough.PlayLevel().Result;
            if (build == 0)
                meter.Figures().Result = result;
        } catch (const Enough&) {
            if (build == 0)
                meter.Figures().Result = "measured";
        }
        if (!meter.IsDone())
            throw std::runtime_error("the level " + level + " was never measured");
    }
    if (run.FramesReport)
        engine::WriteFileAtomically(*run.FramesReport, meter.FramesReport());
    return std::move(meter.Figures());
}

void RunLevels(const LevelsRun& run) {
    playtest::Settings settings;
    settings.Application.dataFolder = run.DataFolder;
    settings.Application.size = Vector2Int(540, 960);
    settings.Application.seed = run.Seed;
    int frames = 0;
    settings.RunFrame = [&](Application& application) {
        // As a window does, every application opens the speakers before its first frame.
        if (Time::Frame() == 0)
            AudioDevice::OpenSpeakers();
        application.Step();
        if (frames++ % run.DrawEvery == 0) {
            application.Draw();
            application.WaitForDrawing();
        }
    };
    playtest::Playthrough playthrough(settings);
    for (int level = 0; level < run.Levels; ++level)
        playthrough.PlayLevel();
}

namespace {

/// A described struct as one JSON object, field by field, and back.
template <class Figures>
std::string DescribedToJson(const Figures& figures) {
    Json json;
    boost::mp11::mp_for_each<boost::describe::describe_members<Figures, boost::describe::mod_public>>(
        [&](auto field) { json[field.name] = figures.*field.pointer; });
    return json.dump();
}

template <class Figures>
Figures DescribedFromJson(const std::string& text) {
    const Json json = Json::parse(text);
    Figures figures;
    boost::mp11::mp_for_each<boost::describe::describe_members<Figures, boost::describe::mod_public>>(
        [&](auto field) { json.at(field.name).get_to(figures.*field.pointer); });
    return figures;
}

} // namespace

std::string ToJson(const GameFigures& figures) {
    return DescribedToJson(figures);
}

GameFigures GameFiguresFromJson(const std::string& text) {
    return DescribedFromJson<GameFigures>(text);
}

std::string ToJson(const WindowFigures& figures) {
    return DescribedToJson(figures);
}

WindowFigures WindowFiguresFromJson(const std::string& text) {
    return DescribedFromJson<WindowFigures>(text);
}

} // namespace bench
