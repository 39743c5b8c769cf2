// The game as the player starts it: in a window, on the wall clock, until its first screen has settled, and then left
// alone while its processor time is counted.
#include <sys/resource.h>

#include <chrono>
#include <csignal>

#include "app/composition.h"
#include "bench/game_side.h"
#include "engine/animation/animator.h"
#include "engine/app/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/ui/screens/canvas_visual_base.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/level/level.h"
#include "playtest/board_view.h"
#include "playtest/playthrough.h"

namespace bench {

namespace {

using namespace game;

/// A screen that has not settled by then never will.
constexpr std::chrono::seconds MostWait{30};

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The processor time of the whole process, all of its threads, the drawing's among them.
std::int64_t ProcessCpu() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto nanoseconds = [](const timeval& time) {
        return std::int64_t{time.tv_sec} * 1'000'000'000 + std::int64_t{time.tv_usec} * 1000;
    };
    return nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime);
}

/// Where a button lay on the screen, and how, in the last frame.
struct Pose {
    Vector2 point;
    Matrix4 transform;

    bool operator==(const Pose&) const = default;
};

/// Where a touch would reach the button, if one would: no cover or fade lies over it.
std::optional<Pose> ReachablePose(const Button& button) {
    const RectTransform* rect = RectTransform::Of(button.GetSceneObject());
    if (!rect || !button.IsActiveAndEnabled())
        return std::nullopt;
    const Vector2 point = button.GetComponentInParent<Canvas>()->WorldToScreen(rect->WorldCenter());
    const Ref<Graphic> top = EventSystem::Raycast(point);
    if (!top || top->GetComponentInParent<Button>() != &button)
        return std::nullopt;
    return Pose{point, button.GetSceneObject().LocalToWorld()};
}

/// The buttons that the screen waits for: the city's start, or a popup's.
std::vector<Ref<Button>> AwaitedButtons(Opening opening) {
    if (!GameStateManager::HasInstance() || !ScreensManager::HasInstance())
        return {};
    const GameState state = GameStateManager::Instance()->GetGameState();
    std::vector<Ref<Button>> buttons;
    if (opening == Opening::ReturningPlayer) {
        const Ref<CanvasVisualBase> screen = ScreensManager::Instance()->CurrentScreen().Value();
        if (state != GameState::Menu || !screen)
            return {};
        if (const Ref<SceneObject> start = screen->GetSceneObject().Find("Safe/Start"))
            if (const Ref<Button> button = start->GetComponent<Button>())
                buttons.push_back(button);
        return buttons;
    }
    const Ref<Level> level = CommonLevelsManager::HasInstance() ? Level::Current() : Ref<Level>();
    if (!level || level->CurrentState() != CommonLevelState::Started)
        return {};
    for (const Ref<Button>& button : ScreensManager::Instance()->MainCanvas()->GetComponentsInChildren<Button>())
        if (button->GetComponentInParent<PopupBase>())
            buttons.push_back(button);
    return buttons;
}

/// Settled once the screen waits for the player and has stopped moving: a button that it waits for can be reached,
/// where it was in the last frame, or a board takes a chain.
class Settling {
public:
    explicit Settling(Opening opening) : _opening(opening) {}

    bool IsSettled() {
        std::vector<Pose> poses;
        for (const Ref<Button>& button : AwaitedButtons(_opening))
            if (const std::optional<Pose> pose = ReachablePose(*button))
                poses.push_back(*pose);
        const bool isStill = !poses.empty() && poses == _last;
        _last = std::move(poses);
        return isStill || (_opening == Opening::NewPlayer && CommonLevelsManager::HasInstance() &&
                           playtest::IsChoosing(Level::Current()));
    }

private:
    Opening _opening;
    std::vector<Pose> _last;
};

} // namespace

WindowFigures RunWindow(const WindowRun& run) {
    WindowFigures figures;
    const std::int64_t start = Now();
    std::int64_t cpuAtSettling = 0;
    Settling settling(run.opening);
    bool isFinished = false;
    std::string failure;
    {
        Application application({.hasWindow = true,
                                 .title = "bench",
                                 .size = Vector2Int(540, 960),
                                 .dataFolder = run.DataFolder,
                                 .seed = run.Seed});
        app::Compose();
        app::StartGame();
        // After the application's own drawing, which it subscribed first.
        Service<FrameLoop>().On(Phase::Draw).Add([&] {
            if (isFinished)
                return;
            const std::int64_t now = Now();
            if (figures.Settled == 0) {
                if (settling.IsSettled()) {
                    figures.Settled = now;
                    if (run.StopsMotion)
                        for (const Ref<Animator>& animator : Service<Scenes>().FindComponents<Animator>())
                            animator->SetEnabled(false);
                    cpuAtSettling = ProcessCpu();
                } else if (now - start > std::chrono::nanoseconds(MostWait).count()) {
                    failure = "the first screen never settled";
                    isFinished = true;
                    std::raise(SIGTERM);
                }
                return;
            }
            ++figures.StillFrames;
            figures.StillPictures += application.GetRenderer()->HasNewPicture() ? 1 : 0;
            if (now - figures.Settled >= static_cast<std::int64_t>(run.StillSeconds * 1e9)) {
                figures.StillCpu = ProcessCpu() - cpuAtSettling;
                figures.StillTime = now - figures.Settled;
                isFinished = true;
                // The window's own way to end, as a closed window would.
                std::raise(SIGTERM);
            }
        });
        application.Run();
    }
    if (!failure.empty())
        throw std::runtime_error(failure);
    return figures;
}

void PrepareReturningPlayer(const std::filesystem::path& dataFolder, const std::string& level, std::uint64_t seed) {
    playtest::Settings settings;
    settings.Application.dataFolder = dataFolder;
    settings.Application.size = Vector2Int(540, 960);
    settings.Application.seed = seed;
    playtest::Playthrough playthrough(settings);
    playthrough.PlaceBefore(level);
}

} // namespace bench
