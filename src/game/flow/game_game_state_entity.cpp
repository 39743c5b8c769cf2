/*
 * Prepares a level while the cover starts and builds it when the state is entered. PreloadLevel
 * and Show work from the same stored choice: the first only reads it, the second takes it away.
 * Show then chains the rest through callbacks, the HUD after the old screen is hidden and the
 * level's start after its opening.
 */
#include "game/flow/game_game_state_entity.h"

#include "framework/levels/common_levels_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/level/level.h"
#include "game/hud/game_screen.h"
#include "game/hud/level_info_popup.h"
#include "game/local_game_state_manager.h"

namespace game {

void GameGameStateEntity::Initialize() {
    GameStateEntity::Initialize();
    if (const auto states = GameStateManager::SpecificInstance<LocalGameStateManager>())
        states->OnCoverStarted.Add(this, [this](GameState next) {
            if (next == GameState::Game)
                PreloadLevel();
        });
}

Task GameGameStateEntity::PreloadLevel() {
    // As much of each frame as the level's own loading takes.
    constexpr std::chrono::microseconds BudgetInFrame{2000};
    // The choice is copied, not moved out, because Show still has to create the same level from
    // it.
    co_await CommonLevelsManager::Instance()->PreloadLevel(
        {.LocationInfo = _createLocationInfo, .LevelInfo = _createLevelInfo});
    const std::string screen = ScreensManager::Instance()->PathToLoad<GameScreen>();
    if (!screen.empty())
        co_await LoadAhead(this, screen, BudgetInFrame);
    // The level's card follows soon after it, and its letters are made as it loads.
    const std::string card = ScreensManager::Instance()->PathToLoad<LevelInfoPopup>();
    // An empty path means that there is nothing to load for that screen.
    if (!card.empty())
        co_await LoadAhead(this, card, BudgetInFrame);
}

void GameGameStateEntity::Show() {
    GameStateEntity::Show();
    const Ref<CommonLevelsManager> levels = CommonLevelsManager::Instance();
    // Each exchange leaves an empty choice behind, so a replay chosen once does not leak into the
    // next entry.
    const Task creation = levels->CreateLevel({.LocationInfo = std::exchange(_createLocationInfo, {}),
                                               .LevelInfo = std::exchange(_createLevelInfo, {}),
                                               .IsLevelReplay = std::exchange(_isLevelReplay, false)});
    // Without a created level there is nothing to start, so the current screen stays as it is.
    if (creation.IsFaulted())
        return;
    ScreensManager::Instance()->HideCurrentScreen({this, &GameGameStateEntity::ShowGameScreen});
    Level::Current()->PlayStartup({levels, [levels] { levels->StartLevel(); }});
}

void GameGameStateEntity::ShowGameScreen() const {
    const auto info = std::make_shared<GameScreenShowInfo>();
    info->Level = Level::Current();
    // Stays empty when there is no current level, and the screen is then shown without reporting
    // back to one.
    Action shown;
    if (info->Level)
        shown = {info->Level, &Level::HudShown};
    ScreensManager::Instance()->ShowScreen<GameScreen>(info, std::move(shown));
}

} // namespace game
