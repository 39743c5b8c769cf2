/*
 * Binds a tutorial to the current level and gives the chain lessons their tracing hand and length
 * gate. InitializeImpl asks the manager whether the tutorial is due; the lesson starts there or in
 * a later refresh, as soon as IsTutorial() agrees. ShowTutorial waits for the mask and then calls
 * ShowTutorialFinish, where a derived lesson goes on. In the chain lessons ActivateTutorial must
 * come first, because it fills _tiles, and OpenDialogs must come before the hand, which the popup
 * draws. The extension outlives its levels, so FinishImpl takes down the handlers, hand and popup.
 */
#include "game/tutorials/tutorial_level_ext.h"

#include "engine/render/camera.h"
#include "framework/camera/camera_controller.h"
#include "framework/player/statistics_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/tutorial/common_tutorial_mask_popup.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/hero/player_path_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"

namespace game {

// The board and the UI have cameras of their own, so the point goes through screen space. The
// board's depth is dropped on the way and replaced by 0.
Vector3 WorldInUi(const Level& level, Vector3 position) {
    const Vector3 screen = level.GetCameraController()->CurrentCamera()->WorldToScreenPoint(position);
    return ScreensManager::Instance()->GuiCamera()->ScreenToWorldPoint({Vector2(screen), 0});
}

Routine TraceChain(Ref<LevelTutorialPopup> popup, Ref<Level> level, RecycledVector<Ref<Tile>> cells, float delay,
                   float handSpeed, float holdTime, float repeatDelay) {
    // A handSpeed of 2 gives 1 / 2 = 0.5 seconds for a segment, whatever the distance between its
    // cells.
    const float segmentTime = 1 / handSpeed;
    co_await Wait::Seconds(delay);
    while (popup && level && cells.size() > 1) {
        for (std::size_t index = 1; index < cells.size(); ++index) {
            popup->ShowSelectTutor(WorldInUi(*level, cells[index - 1]->Root()->Position()),
                                   WorldInUi(*level, cells[index]->Root()->Position()), segmentTime, false, index > 1);
            co_await Wait::Seconds(segmentTime);
            if (!popup || !level)
                co_return;
            // subspan(1, index) leaves out the hero's cell: index 1 selects cells[1], index 2
            // selects cells[1] and cells[2]. The line thus reaches the cell that the hand has just
            // come to.
            level->GetPlayerPathController()->TutorialSelectedTiles(std::span(cells).subspan(1, index));
        }
        co_await Wait::Seconds(holdTime);
        if (!popup || !level)
            co_return;
        popup->HideSelectTutor(false);
        level->GetPlayerPathController()->DestroyAllLines();
        co_await Wait::Seconds(repeatDelay);
    }
}

Ref<LevelTutorialPopup> OpenDialogPopup(std::vector<DialogTutorItemInfo> dialogs, Action finishCallback,
                                        Action dialogCallback) {
    const auto info = std::make_shared<LevelTutorialPopupShowInfo>();
    info->DialogInfos = std::move(dialogs);
    info->FinishDialogsCallback = std::move(finishCallback);
    info->DialogCallback = std::move(dialogCallback);
    // The hint may hold it open already, and an open popup would keep its old dialogs and callbacks.
    ScreensManager& screens = *ScreensManager::Instance();
    screens.HidePopup<LevelTutorialPopup>();
    return screens.ShowPopup<LevelTutorialPopup>(info);
}

bool TutorialLevelExt::CanRefresh() const {
    // A level can be destroyed without an end, when another one is chosen in the middle of it.
    return LevelExtensionBase::CanRefresh() && Main<CommonLevel>() && (_isTutorial || _isTutorialShow);
}

void TutorialLevelExt::InitializeImpl() {
    const Ref<CommonTutorialManager> manager = CommonTutorialManager::Instance();
    _isTutorial = manager->GetTutorialAvailable(_tutorial);
    // The lessons' save may be ahead of the levels' when one of them was lost; the level's own lesson then runs again.
    if (const Ref<Level> level = Main(); !_isTutorial && IsLessonOfThisLevel() &&
                                         !StatisticsManager::Instance()->IsLevelComplete(level->LevelInfo()->Name)) {
        LogWarning("TutorialLevelExt: {} is not won, so its lesson {} is due again", level->LevelInfo()->Name,
                   _tutorial->Key());
        manager->MakeTutorialAvailable(_tutorial);
        _isTutorial = true;
    }
    if (!_isTutorial) {
        // Marked as activated, so that TryActivateTutorial leaves a lesson that is not due alone;
        // it needs no manager events either.
        _isTutorialActivated = true;
        InitializeCompletedTutorial();
        return;
    }
    InitializePreTutorial();
    // Reset before IsTutorial() is asked, which answers false as long as the flag from the last
    // level is set.
    _isTutorialActivated = false;
    if (IsTutorial())
        Activate();
    manager->OnTutorialCanceled.Add(this, &TutorialLevelExt::ManagerOnCanceled);
    manager->OnTutorialCompleted.Add(this, &TutorialLevelExt::ManagerOnCompleted);
}

void TutorialLevelExt::RefreshImpl(float deltaTime) {
    if (_isTutorialActivated)
        RefreshTutorial(deltaTime);
    else
        TryActivateTutorial();
}

void TutorialLevelExt::TryActivateTutorial() {
    if (!_isTutorialActivated && IsTutorial())
        Activate();
}

void TutorialLevelExt::Activate() {
    _isTutorialActivated = true;
    ActivateTutorial();
}

void TutorialLevelExt::FinishImpl(bool /*isWin*/) {
    const Ref<CommonTutorialManager> manager = CommonTutorialManager::Instance();
    // The handlers go first, so the cancel below does not come back to ManagerOnCanceled.
    manager->OnTutorialCanceled.RemoveAll(this);
    manager->OnTutorialCompleted.RemoveAll(this);
    // A mask that was asked for and is still waiting to open is dropped too, or it would open over a later level
    // with no lesson to close it.
    HideTutorial({});
}

Task TutorialLevelExt::ShowTutorial(Ref<LevelTutorialSettings> tutorial) {
    std::optional<TaskOf<ShowTutorialResult>> shown =
        CommonTutorialManager::Instance()->TryShowTutorial(tutorial ? tutorial : Ref<LevelTutorialSettings>(_tutorial));
    if (!shown)
        co_return;
    const Ref<CommonLevel> level = Main<CommonLevel>();
    co_await *shown;
    // The level's end drops a request that has not opened yet, so this is only a guard.
    if (!level || level != Main<CommonLevel>())
        co_return;
    // Stored before the hook runs, since lessons call RefreshStep from it, and that does nothing
    // without a popup.
    _popup = shown->Result().Popup;
    ShowTutorialFinish();
}

void TutorialLevelExt::RefreshStep(int step) const {
    if (_popup)
        _popup->ApplyInfo(UiInfo(step));
}

void TutorialLevelExt::HideTutorial(Ref<LevelTutorialSettings> tutorial) {
    CommonTutorialManager::Instance()->CancelTutorial(tutorial ? tutorial : Ref<LevelTutorialSettings>(_tutorial));
}

void TutorialLevelExt::Complete(bool shouldHide) {
    CommonTutorialManager::Instance()->CompleteTutorial(_tutorial, shouldHide);
    _isTutorial = false;
}

void TutorialLevelExt::ManagerOnCanceled(Ref<CommonTutorialConfig> config) {
    // The manager serves other tutorials too, such as the third lesson's arrow, whose cancel must
    // not end this lesson.
    if (config != _tutorial)
        return;
    _isTutorial = false;
    _isTutorialShow = false;
}

void TutorialLevelExt::ManagerOnCompleted(Ref<CommonTutorialConfig> config) {
    if (config != _tutorial)
        return;
    _isTutorial = false;
    ProcessComplete();
}

void TutorialLevelExt::SwitchPopupAvailable(bool isAvailable) const {
    if (_popup)
        _popup->GetSceneObject().SetLocalScale(Vector3(isAvailable ? 1.f : 0.f));
}

Vector3 TutorialLevelExt::CellInUi(Vector2Int coords) const {
    const Level& level = *Main();
    return WorldInUi(level, level.GetGridController()->GetGridData().WorldPositionGame(coords));
}

void SelectTilesTutorialLevelExt::ActivateTutorial() {
    // The extension outlives the level, and a new attempt starts the lesson from its beginning.
    _dialog = _part = -1;
    // The hero's own cell does not count: four cells give 4 - 1 = 3. An empty list gives -1, and
    // then GridOnLineChanged never locks the attack.
    _selectEnemyCount = static_cast<int>(_selectTiles.size()) - 1;
    _tiles.clear();
    for (const Vector2Int& coords : _selectTiles)
        _tiles.push_back(Main()->GetGridController()->GetTileAtPosition(coords));
}

void SelectTilesTutorialLevelExt::ShowSelectTileTutor(float showDelay) {
    StopSelectTutor();
    // A missing tile cancels just the hand; the gate works from the count and stays in force.
    if (!_tutorPopup || std::ranges::any_of(_tiles, [](const Ref<Tile>& tile) { return !tile; }))
        return;
    _handRoutine = Main()->StartRoutine(TraceChain(_tutorPopup, Main(), {_tiles.begin(), _tiles.end()}, showDelay,
                                                   _handSpeed, _enableDurationOnLastTile, _disableTutorDuration));
}

void SelectTilesTutorialLevelExt::StopSelectTutor() {
    // The routine stops first, or its next segment would bring the hand back.
    _handRoutine.Stop();
    if (_tutorPopup)
        _tutorPopup->HideSelectTutor(true);
}

// The old subscription is dropped first, so switching on twice leaves one. Switching off also
// releases the attack lock, which GridOnLineChanged may have left on and can no longer clear; the
// level may already be gone by then.
void SelectTilesTutorialLevelExt::SetActiveSelectTileTutor(bool isActive) {
    _lineChanges.Cancel();
    _isGateOn = isActive;
    if (isActive)
        _lineChanges =
            Main()->GetGridController()->OnLineChanged.Add(this, &SelectTilesTutorialLevelExt::GridOnLineChanged);
    else if (const Ref<Level> level = Main())
        level->PlayerController()->IsAttackLocked().SetValue(false);
}

void SelectTilesTutorialLevelExt::GridOnLineChanged() {
    StopSelectTutor();
    const Ref<Level> level = Main();
    // With a count of 3, a chain of 2 locks the attack and calls the hand back after its delay; a
    // chain of 3 unlocks it and leaves the hand hidden.
    const bool isLocked = static_cast<int>(level->GetGridController()->SelectedTiles().size()) < _selectEnemyCount;
    level->PlayerController()->IsAttackLocked().SetValue(isLocked);
    if (isLocked)
        ShowSelectTileTutor(_showTutorDelayAfterPlayerInput);
}

void SelectTilesTutorialLevelExt::OpenDialogs(int group, Action finishCallback, Action dialogCallback) {
    _tutorPopup = OpenDialogPopup(Dialogs(group), std::move(finishCallback), std::move(dialogCallback));
}

void SelectTilesTutorialLevelExt::HidePopup() {
    // _tutorPopup is emptied before the popup closes, so a callback during the closing finds none
    // and a second call does nothing.
    if (const Ref<LevelTutorialPopup> popup = std::exchange(_tutorPopup, {}))
        ScreensManager::Instance()->HidePopup(popup);
}

void SelectTilesTutorialLevelExt::FinishImpl(bool isWin) {
    TutorialLevelExt::FinishImpl(isWin);
    SetActiveSelectTileTutor(false);
    StopSelectTutor();
    // Last, because StopSelectTutor needs the popup to hide its hand.
    HidePopup();
}

} // namespace game
