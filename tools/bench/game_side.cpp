#include "bench/game_side.h"

#include <GLES3/gl3.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "bench/allocations.h"
#include "engine/app/application.h"
#include "engine/assets/content.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "framework/levels/common_levels_manager.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "playtest/playthrough.h"

namespace bench {

namespace {

using namespace game;
using Json = nlohmann::ordered_json;
using Fields = boost::describe::describe_members<GameFigures, boost::describe::mod_public>;

/// The board counts as waiting once it has shown the same nothing for this long; the last falls of a turn end a little
/// after the next turn begins.
constexpr int SettledFrames = 20;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Asks without making the levels manager, which the game makes in its own order.
Ref<Level> CurrentLevel() {
    return CommonLevelsManager::HasInstance() ? Level::Current() : Ref<Level>();
}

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

private:
    void Draw(Application& application);

    const GameRun& _run;
    GameFigures _figures;
    std::string _target;
    bool _isMeasuring = false, _isDone = false, _isBuildOnly = false;
    int _waitingFrames = 0;
};

void Meter::Frame(Application& application) {
    const bool isNewApplication = Time::Frame() == 0;
    if (isNewApplication && _run.Overlay)
        Service<Content>().AddFolder(*_run.Overlay);
    const Ref<Level> before = CurrentLevel();
    const bool isWaiting = _isMeasuring && playtest::IsChoosing(before) && !Service<Input>().IsButtonHeld();
    _waitingFrames = isWaiting ? _waitingFrames + 1 : 0;
    const bool isIdle = _waitingFrames > SettledFrames;

    if (isIdle)
        StartCountingAllocations();
    const std::int64_t start = Now();
    application.Step();
    const std::int64_t stepped = Now();
    // Every new application draws at once, so that opening GL is never counted in the level's frames.
    if ((_isMeasuring && _run.IsDrawn) || isNewApplication)
        Draw(application);
    const std::int64_t end = Now();
    // A touch injected for this frame shows only once it has been taken in.
    const Input& input = Service<Input>();
    if (isIdle && (input.IsButtonHeld() || input.WentDownThisFrame() || input.WentUpThisFrame())) {
        StopCountingAllocations();
        _waitingFrames = 0;
    } else if (isIdle) {
        const std::int64_t allocations = StopCountingAllocations();
        ++_figures.IdleFrames;
        _figures.IdleAllocations += allocations;
        _figures.MostIdleAllocations = std::max(_figures.MostIdleAllocations, allocations);
    }
    if (_figures.FirstPicture == 0)
        _figures.FirstPicture = end;

    const Ref<Level> after = CurrentLevel();
    if (!_isMeasuring && !_isDone && after && after != before && after->LevelInfo()->Name == _target) {
        _figures.LevelBuilds.push_back(stepped - start);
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
        return;
    }
    if (!_isMeasuring)
        return;
    if (!after || after->IsLevelFinished()) {
        _isMeasuring = false;
        _isDone = true;
        return;
    }
    _figures.Logic.push_back(stepped - start);
    _figures.Frames.push_back(end - start);
    if (_run.IsDrawn)
        _figures.MostDrawCalls = std::max(_figures.MostDrawCalls, application.GetRenderer()->DrawCalls());
    if (std::ssize(_figures.Frames) >= _run.MostFrames) {
        _isMeasuring = false;
        _isDone = true;
        throw Enough{};
    }
}

void Meter::Draw(Application& application) {
    application.Draw();
    glFinish();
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
    return std::move(meter.Figures());
}

std::string ToJson(const GameFigures& figures) {
    Json json;
    boost::mp11::mp_for_each<Fields>([&](auto field) { json[field.name] = figures.*field.pointer; });
    return json.dump();
}

GameFigures GameFiguresFromJson(const std::string& text) {
    const Json json = Json::parse(text);
    GameFigures figures;
    boost::mp11::mp_for_each<Fields>([&](auto field) { json.at(field.name).get_to(figures.*field.pointer); });
    return figures;
}

} // namespace bench
