/*
 * Drives the running game as a player would: it steps frames, finds what can be touched on the
 * screen, and sends presses there. PlayLevel taps through results, popups and the city until a new
 * level appears, then alternates WaitForTurn and MakeMove until the level ends or is given up.
 * Time passes in Step alone, which also turns a logged error into an exception. Start replaces the
 * application and forgets the level, while the save folder carries progress over. All random
 * choices draw on one generator, so their order is part of what a seed reproduces.
 */
#include "playtest/playthrough.h"

#include "app/composition.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/deep_links.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/levels/common_locations_settings.h"
#include "framework/player/statistics_manager.h"
#include "framework/services/deep_links/deep_link_handler.h"
#include "framework/settings/config_registry.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/tutorial/common_tutorial_mask_popup.h"
#include "game/board/grid/grid_controller.h"
#include "game/hud/fake_player_crosshair_controller.h"
#include "game/hud/game_screen.h"
#include "game/hud/inventory_ui_controller.h"
#include "game/hud/level_tutorial_popup.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/inventory_save_data.h"
#include "game/results/result_screens.h"
#include "game/tutorials/tutorial_level_ext.h"

namespace playtest {

namespace {

// Compared with the level's own count of moves; reaching it leaves the level unfinished.
constexpr int MostMoves = 200;
// A minute at 60 frames a second. Some loops count frames against it and others count rounds, in
// which a tap takes many frames.
constexpr int MostIdleFrames = 60 * 60;
/// The last falls of a turn end a little after the next turn begins.
constexpr int SettlingFrames = 45;
/// Long enough for every reward to appear.
constexpr int ResultFrames = 100;

/// Whether the game waits for this button, unlike those of the HUD.
bool LeadsOn(const Button& button) {
    return button.GetComponentInParent<PopupBase>() || button.GetComponentInParent<ResultScreenBase>();
}

/// The chain that a lesson asks for before the hero may run, if one does.
std::optional<Path> LessonChain() {
    const auto* owner = dynamic_cast<const ILevelExtensionsOwner*>(CommonLevelsManager::Instance().Get());
    if (!owner)
        return std::nullopt;
    // The lesson's first cell is dropped because a Path holds the cells after the hero's own, as
    // the planner's paths do.
    for (const auto& extension : owner->Extensions())
        if (const auto lesson = Ref<LevelExtensionBase>(extension).As<SelectTilesTutorialLevelExt>();
            lesson && lesson->GateLength() > 0)
            return Path(lesson->SelectTiles().begin() + 1, lesson->SelectTiles().end());
    return std::nullopt;
}

// A mask that is already on its way out does not count, though it may still be active.
bool IsMaskUp() {
    const auto mask = ScreensManager::Instance()->GetScreen<CommonTutorialMaskPopup>();
    return mask && mask->IsActive() && !mask->IsHiding();
}

} // namespace

Playthrough::Playthrough(Settings settings)
    : _settings(std::move(settings)), _random(static_cast<unsigned>(_settings.Application.seed)) {
    // Installed before the first start, so errors during start-up are caught too. Errors are
    // stored here rather than thrown through the logger, and Step throws once its frames are done.
    SetLogSink([this](LogLevel level, std::string_view message) {
        if (message.starts_with(DeepLinkHandler::DebugTag))
            fmt::print(stderr, "{}\n", message);
        if (level != LogLevel::Error)
            return;
        if (std::ranges::any_of(_settings.AllowedErrors, [&](const std::string& allowed) {
                return message.find(allowed) != std::string_view::npos;
            }))
            fmt::print(stderr, "error: {}\n", message);
        else
            _errors.emplace_back(message);
    });
    Start();
}

// The sink refers to this object, so it is taken away last: what the game logs while it shuts down
// still has somewhere to go.
Playthrough::~Playthrough() {
    if (_application)
        _application->Quit();
    _application.reset();
    SetLogSink({});
}

void Playthrough::Start() {
    if (_application)
        _application->Quit();
    // Lets go of the level before the application that made it is replaced. PlayLevel will then
    // accept whatever level comes up next, even the same one again.
    _level = {};
    _application.emplace(_settings.Application);
    // Each start gets the next seed: a run begun with 7 restarts with 8, and does not repeat the
    // same game.
    ++_settings.Application.seed;
    app::Compose();
    if (!_settings.DeepLink.empty())
        Service<DeepLinks>().Receive(_settings.DeepLink);
    app::StartGame();
    // The game is ready once it has a levels manager and has entered some state; until then frames
    // are run one at a time.
    for (int waited = 0;
         !CommonLevelsManager::HasInstance() || GameStateManager::Instance()->GetGameState() == GameState::None;
         ++waited) {
        if (waited > MostIdleFrames)
            throw std::runtime_error("the game does not start");
        Step();
    }
    Step();
}

std::vector<std::string> Playthrough::LevelNames() const {
    const auto campaign = CommonLevelsManager::Instance()->CurrentLocationsSettings();
    std::vector<std::string> names;
    // Level numbers count from one, and a number without a level is skipped.
    for (int number = 1; number <= campaign->LevelsCount(); ++number)
        if (const auto info = campaign->LevelInfoByNumber(number))
            names.push_back(info->Level->Name);
    return names;
}

void Playthrough::PlaceBefore(const std::string& levelName) {
    // The names come from the running game, so they must be read before it is torn down. An
    // unknown name throws while the save is still untouched.
    const std::vector<std::string> names = LevelNames();
    const auto place = std::ranges::find(names, levelName);
    if (place == names.end())
        throw std::runtime_error("there is no level called " + levelName);

    // The application goes before its folder does, so that nothing is using the files while they
    // are deleted.
    _application.reset();
    std::filesystem::remove_all(_settings.Application.dataFolder);
    Start();
    const auto campaign = CommonLevelsManager::Instance()->CurrentLocationsSettings();
    // Completes the earlier levels one by one, moving the count and the location's index along
    // with each. For the third level, two are saved and the count ends at 2.
    for (auto earlier = names.begin(); earlier != place; ++earlier) {
        StatisticsManager::Instance()->SaveLevelProgress(*earlier, CommonLevelSaveInfo::CompletedDefault());
        CommonStatisticsManagerData::CompletedLevelsCount->SetValue(static_cast<int>(earlier - names.begin()) + 1);
        ++*CommonStatisticsManagerData::CurrentLocationLevelIndex;
        campaign->CurrentLocation();
    }
    const std::optional<LocatedLevel> located = campaign->LevelInfoByName(levelName);
    if (!located)
        throw std::runtime_error("there is no level called " + levelName);
    // Item unlocks are numbered without the tutorial levels. With 3 of those, the level at index
    // 11 is number 9, while a tutorial level comes to 0 or less and so unlocks nothing.
    UnlockItemsBefore(*located->Level, static_cast<int>(place - names.begin()) - campaign->TutorialLevelsCount() + 1);
    // Starts a second time so that the game opens on the progress just written.
    Start();
}

void Playthrough::UnlockItemsBefore(CommonLevelInfo& level, int levelNumber) {
    // As a player who got here would have them: each item that an earlier level introduced, with what it came with.
    // The item that this level itself introduces is left to its card.
    const Ref<Level> board = level.Load().As<Level>();
    if (!board)
        throw std::runtime_error(level.Name + " is not a board level");
    for (const auto& settings : board->GetInventoryController()->ItemSettings()) {
        const InventoryItemInfo& item = *settings->Info;
        // An item with unlock level 5 is passed over at level 5 and given from level 6 on. One
        // with no positive unlock level is left as the save has it.
        if (item.UnlockLevel <= 0 || item.UnlockLevel >= levelNumber)
            continue;
        InventorySaveData::Items->GetValueSave(item.Type) = {
            .CanShowDescription = false,
            .IsLocked = false,
            .UseCount = item.FullSetAfterUnlocking ? item.MaxActivationsCount : 0};
    }
}

Outcome Playthrough::PlayLevel() {
    // A finished level can stay current for a while behind its result screen, so the wait lasts
    // until the current one differs from the last played.
    for (int waited = 0; Level::Current() == _level || !Level::Current(); ++waited) {
        if (waited > MostIdleFrames)
            throw std::runtime_error("no level follows the last one");
        // Buttons come first because a popup may lie over the menu. A plain frame runs only when
        // there was nothing to tap.
        if (!TapAButton() && !WalkTheCity())
            Step();
    }
    _level = Level::Current();
    Outcome outcome{.Level = _level->LevelInfo()->Name, .Result = "unfinished"};
    const int firstFrame = _frames;
    bool hasChain = true;
    // The order of the conditions matters: WaitForTurn is false once the level has ended, and
    // MakeMove, the one that can clear hasChain, is not tried at the move limit.
    while (WaitForTurn() && _level->Moves() < MostMoves && (hasChain = MakeMove())) {
    }

    // Read now, because giving up the level below calls Start, which empties _level.
    outcome.Moves = _level->Moves();
    outcome.Frames = _frames - firstFrame;
    if (_level->IsLevelFinished()) {
        outcome.Result = _level->FinishInfo().IsWin ? "win" : "lose";
        Shoot(outcome.Result);
    } else {
        outcome.Why = hasChain ? "move limit" : "no legal chain";
        // The only way out of a level that has not ended is a new start. After a win or a loss the
        // result screen stays up, for the next PlayLevel to tap through.
        Start();
    }
    return outcome;
}

std::string Playthrough::Board() const {
    return _level ? fmt::format("{}", fmt::join(Draw(*_level), "\n")) : "";
}

void Playthrough::Step(int frames) {
    Application& application = RunningApplication();
    for (; frames > 0; --frames, ++_frames) {
        if (_settings.RunFrame)
            _settings.RunFrame(application);
        else
            application.Step();
        if (!_settings.OnLevelMade || !CommonLevelsManager::HasInstance())
            continue;
        // Remembers the last level reported, so that each new one is announced once, in the frame
        // where it first shows up.
        if (const Ref<Level> made = Level::Current(); made && made != _madeLevel)
            _settings.OnLevelMade(*(_madeLevel = made));
    }
    // Looked at after all the frames asked for, so a long step runs to its end first. The earliest
    // error is the one reported.
    if (!_errors.empty())
        throw std::runtime_error("an error was logged: " + _errors.front());
}

bool Playthrough::WaitForTurn() {
    for (const int since = _frames; !_level->IsLevelFinished();) {
        // While an item is being aimed, a touch on the board would go to the item and not begin a
        // chain, so that is not yet a turn.
        if (IsChoosing(_level) && !IsAiming())
            return true;
        if (_frames - since > MostIdleFrames)
            throw std::runtime_error("the game has taken no touch for 60 seconds");
        // Half of the rounds with an aimed item touch the screen at random, which may use it; the
        // others look for a button. Without an aimed item no random number is drawn here.
        if (IsAiming() && _random() % 2 == 0)
            Fidget();
        else if (!TapAButton() && !TapABubble())
            Step(5);
    }
    return false;
}

bool Playthrough::IsAiming() const {
    // There is no level yet when PlayLevel taps its way to the first one, and TapAButton already
    // asks then.
    return _level && !_level->IsLevelFinished() && _level->GetInventoryController()->IsActive();
}

bool Playthrough::TapAButton() {
    std::vector<Vector2> reachable, uses;
    for (const Ref<Button>& button : ScreensManager::Instance()->MainCanvas()->GetComponentsInChildren<Button>()) {
        const RectTransform* rect = RectTransform::Of(button->GetSceneObject());
        // A lesson's shade leaves open only what it teaches.
        if (!rect || !(LeadsOn(*button) || IsAiming() || IsMaskUp()))
            continue;
        const Vector2 point = button->GetComponentInParent<Canvas>()->WorldToScreen(rect->WorldCenter());
        // A button counts when a touch at its centre would really land on it, so covered ones are
        // left out.
        if (const Ref<Graphic> top = EventSystem::Raycast(point);
            top && top->GetComponentInParent<Button>() == button) {
            reachable.push_back(point);
            if (button->GetComponentInParent<FakePlayerCrosshairController>())
                uses.push_back(point);
        }
    }
    // Picked at random among the HUD's buttons and the settings popup that one of them opens, the button that uses an
    // aimed item can fail to come up for a minute.
    if (!uses.empty() && (!_settings.IsRandom || _random() % 2 == 0))
        reachable = uses;
    if (reachable.empty())
        return false;
    const bool isResult = static_cast<bool>(ScreensManager::Instance()->GetCurrentScreen<ResultScreenBase>());
    // The random player leaves a result after 0 to 99 frames, perhaps before all rewards have
    // appeared; the greedy one waits the full 100.
    Step(!isResult ? 20 : _settings.IsRandom ? static_cast<int>(_random() % ResultFrames) : ResultFrames);
    Shoot(isResult ? "result" : "popup");
    // A drag with a single point is a tap.
    Drag({reachable[_random() % reachable.size()]});
    Step(15);
    return true;
}

bool Playthrough::TapABubble() {
    const auto lesson = ScreensManager::Instance()->GetScreen<LevelTutorialPopup>();
    const Vector2 middle = Vector2(Screen::Size()) / 2.f;
    // The bubble is tapped only if it is what a touch in the middle of the screen would hit.
    const Ref<Graphic> top = EventSystem::Raycast(middle);
    if (!lesson || !lesson->IsActive() || !top || top->GetComponentInParent<LevelTutorialPopup>() != lesson)
        return false;
    Step(20);
    Shoot("lesson");
    Drag({middle});
    Step(10);
    return true;
}

bool Playthrough::UseAnItem() {
    const auto screen = ScreensManager::Instance()->GetScreen<GameScreen>();
    std::vector<Vector2> reachable;
    for (const Ref<InventoryItem>& item : screen->GetInventoryUiController()->InventoryItems()) {
        const RectTransform* rect = RectTransform::Of(item->GetSceneObject());
        if (!rect || !item->GetSceneObject().IsActiveInHierarchy())
            continue;
        const Vector2 point = item->GetComponentInParent<Canvas>()->WorldToScreen(rect->WorldCenter());
        if (const Ref<Graphic> top = EventSystem::Raycast(point);
            top && top->GetComponentInParent<InventoryItem>() == item)
            reachable.push_back(point);
    }
    // Nothing was touched, so MakeMove can still go on to run a chain in this turn.
    if (reachable.empty())
        return false;
    Shoot("item");
    Drag({reachable[_random() % reachable.size()]});
    Step(15);
    return true;
}

bool Playthrough::WalkTheCity() {
    const GameState state = GameStateManager::Instance()->GetGameState();
    const Ref<CanvasVisualBase> screen = ScreensManager::Instance()->CurrentScreen().Value();
    if (!screen || (state != GameState::Menu && state != GameState::Guns))
        return false;
    // In order of preference: the first button that exists and is not covered gets the tap, so
    // building comes before going on.
    for (const char* path : {"Safe/Ready/Add", "Safe/Onward/Next", "Safe/Start"}) {
        const Ref<SceneObject> button = screen->GetSceneObject().Find(path);
        if (!button)
            continue;
        const Vector2 point = screen->ScreenCanvas()->WorldToScreen(button->Position());
        if (const Ref<Graphic> top = EventSystem::Raycast(point); !top || !top->GetSceneObject().IsChildOf(button))
            continue;
        Step(20);
        Shoot(state == GameState::Menu ? "menu" : "building");
        Drag({point});
        return true;
    }
    return false;
}

// False means that there is no chain to run. True does not promise a move: after a stray touch or
// an item, the caller simply waits for the turn again.
bool Playthrough::MakeMove() {
    Step(SettlingFrames);
    // The board may have become busy during the settling frames, so the state WaitForTurn saw is
    // checked again.
    if (!IsChoosing(_level) || IsAiming())
        return true;
    // Checked only after settling, as characters that are still falling would not be on their
    // cells.
    if (const auto disorder = FindDisorder(*_level))
        throw std::runtime_error(*disorder);
    if (_settings.IsRandom && _random() % 3 == 0) {
        Fidget();
        return true;
    }
    // Reached in two turns out of three, so an item is tried in about one turn in nine.
    if (_settings.IsRandom && _random() % 6 == 0 && UseAnItem())
        return true;

    const std::optional<Path> lesson = LessonChain();
    // A lesson's chain goes before either planner, since the hero may not run until it is drawn.
    const Path path = lesson ? *lesson : _settings.IsRandom ? PlanAtRandom(*_level, _random) : PlanGreedily(*_level);
    if (path.empty())
        return false;
    Shoot("turn");
    std::vector<Vector2> points;
    for (const Vector2Int& cell : path)
        points.push_back(CellOnScreen(*_level, cell));
    const int moves = _level->Moves();
    Drag(points, true);
    // The count of moves must change with every chain. If it does not, the game refused what the
    // lesson or the planner took to be legal, and the play ends here.
    if (_level->Moves() == moves)
        throw std::runtime_error("a legal chain was not run");
    return true;
}

void Playthrough::Fidget() {
    const Vector2Int screen = Screen::Size();
    // One to six points anywhere on the screen. They may hit a button, start a chain or do
    // nothing, so no result is checked.
    std::vector<Vector2> points(1 + _random() % 6);
    for (Vector2& point : points)
        point = Vector2(Vector2Int{static_cast<int>(_random() % screen.x), static_cast<int>(_random() % screen.y)});
    Drag(points);
}

// Needs at least one point. The frames between moves let the game meet each point in turn; three
// points take 3 * 2 + 8 + 2 = 16 frames.
void Playthrough::Drag(const std::vector<Vector2>& points, bool isShot) {
    Input& input = Service<Input>();
    input.Press(points.front());
    for (const Vector2& point : points) {
        input.Move(point);
        Step(2);
    }
    Step(8);
    // Taken before the release, while the chain is still drawn on the board.
    if (isShot)
        Shoot("chain");
    input.Release();
    Step(2);
}

Application& Playthrough::RunningApplication() {
    if (!_application)
        throw std::logic_error("the playthrough has no game running");
    return *_application;
}

void Playthrough::Shoot(std::string_view what) {
    // The number runs on through all levels and restarts, so the pictures sort in the order they
    // were taken, as in 0007_turn.png.
    if (!_settings.Shots.empty())
        RunningApplication().SavePng(_settings.Shots / fmt::format("{:04}_{}.png", ++_shots, what));
}

} // namespace playtest
