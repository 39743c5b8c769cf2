/*
 * Passes each stage of a level's life on to the extensions, and after its end decides what the
 * player sees next. The extensions are created once, initialized for each level, refreshed in
 * every update and told the outcome. FinishRoutine then enters the finish state, waits for the
 * configured pause and goes one of three ways: a result screen, the tutorial's transition to its
 * next lesson, or the plain transition after the last lesson.
 */
#include "game/flow/levels_manager.h"

#include "framework/settings/config_registry.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/level/level.h"
#include "game/board/level/level_target_controller.h"
#include "game/buildings/building_manager.h"
#include "game/local_game_state_manager.h"
#include "game/results/result_screens.h"

namespace game {

void LevelsManager::Initialize() {
    CommonLevelsManager::Initialize();
    _config = GetConfig<LevelsManagerConfig>();
    for (const auto& extension : _extensions)
        extension->Create();
}

void LevelsManager::PostInitializeLevel() {
    CommonLevelsManager::PostInitializeLevel();
    // Runs after the base class's own step, and hands each extension the level that is current by
    // then.
    for (const auto& extension : _extensions)
        extension->Initialize(CurrentLevel());
}

void LevelsManager::Update() {
    for (const auto& extension : _extensions)
        extension->Refresh(Time::Delta());
}

void LevelsManager::CurrentLevelOnOnLevelFinished(CommonLevelFinishInfo finishInfo) {
    CommonLevelsManager::CurrentLevelOnOnLevelFinished(finishInfo);
    // The extensions hear of the end before the routine starts, so before the state changes to
    // Finish.
    for (const auto& extension : _extensions)
        extension->FinishLevel(finishInfo.IsWin);
    StartRoutine(FinishRoutine(finishInfo.IsWin));
}

Routine LevelsManager::FinishRoutine(bool isWin) {
    const auto states = GameStateManager::SpecificInstance<LocalGameStateManager>();
    // Set before the wait, since the check after it takes any other state as a sign that the
    // player has been led away.
    states->SetGameState(GameState::Finish);

    // Kept across the wait, to tell whether the same level is still the current one afterwards.
    const Ref<CommonLevel> level = CurrentLevel();
    // Before the wait, or a save made meanwhile would carry the amount over to the next building.
    if (isWin && level->IsBossLevel() && !level->IsTutorial())
        *BuildingManagerSaveData::BuildingCollectedAmount = 0;

    // A lost lesson does not count as passed: it takes the ordinary pause and gets the lose
    // screen.
    const bool isLessonPassed = isWin && level->IsTutorial();
    // Indices start at zero: of 5 levels, the one with index 4 is the last.
    const bool isLastLesson = level->LevelIndex() == CurrentLocationInfo()->LevelCount() - 1;
    if (isLessonPassed)
        co_await Wait::Seconds(isLastLesson ? _config->LastTutorialLevelFinishDelay
                                            : _config->TutorialLevelFinishDelay);
    else
        co_await Wait::Seconds(isWin ? _config->ShowWinScreenDelay : _config->ShowLoseScreenDelay);

    // The debug menu may have led elsewhere meanwhile.
    if (states->GetGameState() != GameState::Finish || level != CurrentLevel())
        co_return;

    if (!isLessonPassed)
        ShowResult(level.As<game::Level>(), isWin);
    else if (isLastLesson)
        states->ShowTransition(GameState::Game);
    else
        states->ShowTutorialTransition(GameState::Game);
}

void LevelsManager::ShowResult(const Ref<game::Level>& level, bool isWin) const {
    const Ref<LevelTargetController> targets = level->GetLevelTargetController();
    // Fills what both screens share. It captures by reference, which holds because it is called
    // only within this method.
    const auto describe = [&](ResultScreenShowInfo& result) {
        result.Level = level;
        result.KillsCount = targets->FinishKillsCount();
        result.IsWin = isWin;
        // Called for losses too, as kills are paid either way; the config decides what a win adds.
        result.Rewards = _config->PrepareRewards({.IsWin = isWin,
                                                  .IsBoss = level->IsBossLevel(),
                                                  .KillsReward = targets->KillsReward(),
                                                  .BuildingCurrencyReward = level->BuildingCurrencyReward()});
    };
    if (isWin) {
        const auto win = std::make_shared<WinScreenShowInfo>();
        describe(*win);
        win->StarsCount = StarsForAWin;
        ScreensManager::Instance()->ShowScreen<WinScreen>(win);
    } else {
        const auto loss = std::make_shared<ResultScreenShowInfo>();
        describe(*loss);
        ScreensManager::Instance()->ShowScreen<LoseScreen>(loss);
    }
}

} // namespace game
