/*
 * Runs the three training lessons as chains of callbacks and timed steps. Lessons 1 and 2 open a
 * dialog, let the hand trace a chain, and win the level when the hero's first run ends. Lesson 3
 * goes on from that run: SecondDialog refills the board and leads to the exit, and ThirdDialog
 * follows once the exit is ready. _dialog and _part record the current step, and the popup's
 * shared callbacks branch on them. The extension outlives the level, so FinishImpl drops the
 * pending delays and subscriptions.
 */
#include "game/tutorials/level_lessons.h"

#include "framework/runtime/delay_manager.h"
#include "framework/scene_kit/mono_behaviour_utils.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/tutorial/common_tutorial_mask_popup.h"
#include "game/board/exit/level_finish_controller.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_target_controller.h"
#include "game/hud/complete_level_ui_controller.h"
#include "game/level_extensions/level_extension_save_data.h"
#include "game/tutorials/find_path_tutorial_level_ext.h"

namespace game {

namespace {

using Saved = LevelExtensionSaveData;

void SetFlag(ChangeableValue<bool>& flag, bool value) {
    if (flag.Value() != value)
        flag.SetValue(value);
}

} // namespace

// The lessons share one key, so whichever of them sees the first run end sends the event, and
// TrySend refuses the later ones.
void SendFirstAttackStep() {
    if (AnalyticsSaveData::TrySend(FirstMoveLessonLevelExt::Step1CompletedKey))
        AnalyticsManager::Instance()->SendEvent(
            AnalyticsKeys::Tutorial, {{AnalyticsKeys::TutorialKeyParam, FirstMoveLessonLevelExt::Step1CompletedKey}});
}

bool FirstMoveLessonLevelExt::IsTutorial() const {
    return !_isTutorialActivated && IsLessonOfThisLevel();
}

bool FirstMoveLessonLevelExt::IsLessonOfThisLevel() const {
    const Ref<Level> level = Main();
    return level && level->IsTutorial() && level->LevelIndex() == LessonLevelIndex();
}

void FirstMoveLessonLevelExt::StartDelay(float delay, Action callback) {
    DelayManager::Instance()->StopExecuter(_delay);
    _delay = DelayManager::Instance()->ExecuteInTime(delay, std::move(callback));
}

// The popup opens first, because the hand that the lessons start next needs _tutorPopup. From here
// on a finished run ends the lesson, and the gate decides which chains are long enough to run.
void FirstMoveLessonLevelExt::StartFirstDialog(Action dialogCallback) {
    _dialog = 1;
    _part = 1;
    OpenDialogs(0, {this, [this] { _tutorPopup->HideDialog(); }}, std::move(dialogCallback));
    _moveEnds = Main()->PlayerController()->OnMoveFinished.Add(this, &FirstMoveLessonLevelExt::PlayerOnMoveFinished);
    SetActiveSelectTileTutor(true);
}

void FirstMoveLessonLevelExt::PlayerOnMoveFinished() {
    if (_dialog != 1)
        return;
    SendFirstAttackStep();
    HidePopup();
    // Completed before the level ends, since that end leads to FinishImpl, which cancels the
    // tutorial.
    Complete(true);
    Main()->FinishLevel(true);
}

void FirstMoveLessonLevelExt::FinishImpl(bool isWin) {
    SelectTilesTutorialLevelExt::FinishImpl(isWin);
    DelayManager::Instance()->StopExecuter(_delay);
    _moveEnds.Cancel();
}

void Level1TutorialLevelExt::ActivateTutorial() {
    SelectTilesTutorialLevelExt::ActivateTutorial();
    ShowTutorial({});
}

void Level1TutorialLevelExt::ShowTutorialFinish() {
    _isTutorialShow = true;
    StartDelay(_startDelay, {this, &Level1TutorialLevelExt::FirstDialog});
}

void Level1TutorialLevelExt::FirstDialog() {
    StartFirstDialog({});
    ShowSelectTileTutor(_startTouchTutorDelay);
}

void Level2TutorialLevelExt::ActivateTutorial() {
    SelectTilesTutorialLevelExt::ActivateTutorial();
    StartDelay(_startDelay, {this, [this] { ShowTutorial({}); }});
}

void Level2TutorialLevelExt::ShowTutorialFinish() {
    _isTutorialShow = true;
    FirstDialog();
}

void Level2TutorialLevelExt::FirstDialog() {
    StartFirstDialog({this, &Level2TutorialLevelExt::NextDialog});
    // The position is written into the tutorial's own step, which RefreshStep then hands to the
    // mask; in the other order the mask would get the old position.
    UiInfo(0).Position = CellInUi(_specialTile);
    RefreshStep(0);
}

void Level2TutorialLevelExt::NextDialog() {
    if (_dialog != 1)
        return;
    HideTutorial({});
    FirstDialogSecondPart();
}

void Level2TutorialLevelExt::FirstDialogSecondPart() {
    _part = 2;
    ShowSelectTileTutor(_startTouchTutorDelay);
}

bool Level3TutorialLevelExt::IsTutorial() const {
    return !_isTutorialActivated && IsLessonOfThisLevel();
}

bool Level3TutorialLevelExt::IsLessonOfThisLevel() const {
    const Ref<Level> level = Main();
    return level && level->IsTutorial() && level->LevelIndex() == 2;
}

// An empty `level` is refused first, because between levels it would equal the empty Main() and
// pass as still bound.
bool Level3TutorialLevelExt::IsStillIn(const Ref<CommonLevel>& level) const {
    return level && level == Main<CommonLevel>();
}

// Starts from a bare screen, and later steps bring the parts back one by one: the target text in
// SecondDialogSecondPart, the HUD's top and items in SecondDialogFinish, the exit pad in
// ThirdDialog, and the skip button's flag in ThirdDialogSecondPart.
void Level3TutorialLevelExt::ActivateTutorial() {
    SelectTilesTutorialLevelExt::ActivateTutorial();
    _findPathTutorial = FindLevelExtension<FindPathTutorialLevelExt>();
    SetFlag(*Saved::CanShowTopUi, false);
    SetFlag(*Saved::CanShowInventoryUi, false);
    SetFlag(*Saved::CanShowForceFinishButton, false);
    SetExitPadActive(false);
    SetTargetTextActive(false);
    DelayManager::Instance()->StopExecuter(_startDelayCall);
    _startDelayCall = DelayManager::Instance()->ExecuteInTime(_startDelay, {this, [this] { ShowTutorial({}); }});
}

void Level3TutorialLevelExt::ShowTutorialFinish() {
    _isTutorialShow = true;
    // SecondDialogSecondPart and ThirdDialog ask for a mask too and come back here with _dialog at
    // 2 or 3; without this test they would start the lesson over.
    if (_dialog == -1)
        FirstDialog();
}

void Level3TutorialLevelExt::SetExitPadActive(bool isActive) const {
    if (const Ref<SceneObject> pad = Main()->FinishController()->Container()->ExitPadRoot())
        pad->SetActive(isActive);
}

void Level3TutorialLevelExt::SetTargetTextActive(bool isActive) const {
    Main()->FinishController()->Container()->TargetTextRoot()->SetActive(isActive);
}

void Level3TutorialLevelExt::FirstDialog() {
    _dialog = 1;
    _part = 1;
    OpenDialogs(0, {this, &Level3TutorialLevelExt::FinishDialogs}, {this, &Level3TutorialLevelExt::NextDialog});
    UiInfo(0).Position = CellInUi(_specialTile);
    RefreshStep(0);
    _moveEnds = Main()->PlayerController()->OnMoveFinished.Add(this, &Level3TutorialLevelExt::PlayerOnMoveFinished);
    SetActiveSelectTileTutor(true);
}

void Level3TutorialLevelExt::FirstDialogSecondPart() {
    _part = 1;
    ShowSelectTileTutor(_startSelectTileTutorDelay);
}

// One callback serves all three groups of dialogs. In the third group the first call finds _part
// at 1, moves the mask to the button and sets _part to 2; the second call then keeps the button
// locked and hides the arrow.
void Level3TutorialLevelExt::NextDialog() {
    if (_dialog == 1) {
        HideTutorial({});
        FirstDialogSecondPart();
    } else if (_dialog == 2) {
        SecondDialogSecondPart();
    } else if (_dialog == 3 && _part == 1) {
        ThirdDialogSecondPart();
    } else if (_dialog == 3 && _part == 2) {
        if (_finishLevelButton)
            _finishLevelButton->SetIsTutorLock(true);
        HideTutorial(_arrowTutorial);
    }
}

// Ends the group that _dialog names: after the second the lesson waits for the exit, after the
// third for the level's end. The first needs nothing more, since the player's run carries the
// lesson on.
void Level3TutorialLevelExt::FinishDialogs() {
    if (_tutorPopup)
        _tutorPopup->HideDialog();
    if (_dialog == 2) {
        SecondDialogFinish();
    } else if (_dialog == 3) {
        StartPathHint();
        if (const Ref<CompleteLevelUiController> button = std::exchange(_finishLevelButton, {}))
            button->SetIsTutorLock(false);
        _levelFinished = Main()->OnLevelFinished.Add(this, &Level3TutorialLevelExt::LevelOnFinished);
    }
}

void Level3TutorialLevelExt::PlayerOnMoveFinished() {
    if (_dialog != 1)
        return;
    SendFirstAttackStep();
    _moveEnds.Cancel();
    SetActiveSelectTileTutor(false);
    StopSelectTutor();
    // The popup's sheet keeps the board from touches while the new robots fall in.
    if (_tutorPopup)
        _tutorPopup->SetLockInput(false);
    SecondDialog();
}

// _dialog is set before the first wait, so a callback that arrives meanwhile is already read as
// the second step's. The level may end during a wait, hence the test after each one. The popup of
// the first step is reused with new dialogs.
Task Level3TutorialLevelExt::SecondDialog() {
    const Ref<CommonLevel> level = Main<CommonLevel>();
    _dialog = 2;
    _part = 1;
    co_await Delay(_updateGridDelay);
    if (!IsStillIn(level))
        co_return;
    co_await Main()->GetGridController()->UpdateGridData(_updateGridData);
    if (!IsStillIn(level))
        co_return;
    co_await Main()->GetGridController()->DropTiles();
    if (!IsStillIn(level))
        co_return;
    co_await Main()->GetSpawnerController()->UpdateGrid();
    if (!IsStillIn(level) || !_tutorPopup)
        co_return;
    _tutorPopup->RefreshDialogs(Dialogs(1));
}

void Level3TutorialLevelExt::SecondDialogSecondPart() {
    _part = 2;
    ShowTutorial({});
    Main()->GetLevelTargetController()->ChangeTargetInfo(*_targetInfo);
    const Ref<LevelFinishContainer> exit = Main()->FinishController()->Container();
    UiInfo(1).Position = WorldInUi(*Main(), exit->Position());
    RefreshStep(1);
    SetTargetTextActive(true);
}

Task Level3TutorialLevelExt::SecondDialogFinish() {
    const Ref<CommonLevel> level = Main<CommonLevel>();
    HideTutorial({});
    // Subscribed before the wait, so an exit that gets ready during _showTopPadDelay is not
    // missed.
    _exitReady = Main()->FinishController()->Container()->OnReadyFinished.Add(
        this, &Level3TutorialLevelExt::ExitOnReadyFinished);
    co_await Delay(_showTopPadDelay);
    if (!IsStillIn(level))
        co_return;
    SetFlag(*Saved::CanShowTopUi, true);
    SetFlag(*Saved::CanShowInventoryUi, true);
    StartPathHint();
}

// Without a path extension the lesson goes on with no hint. ThirdDialog switches the hint off
// while it points at the exit, and FinishDialogs brings it back.
void Level3TutorialLevelExt::StartPathHint() const {
    if (!_findPathTutorial)
        return;
    _findPathTutorial->SetActive(true);
    _findPathTutorial->RefreshGridColors();
    _findPathTutorial->StartTutor();
}

void Level3TutorialLevelExt::ExitOnReadyFinished() {
    _exitReady.Cancel();
    ThirdDialog();
}

Task Level3TutorialLevelExt::ThirdDialog() {
    const Ref<CommonLevel> level = Main<CommonLevel>();
    _dialog = 3;
    _part = 1;
    _finishLevelButton = ScreensManager::Instance()->GetScreen<GameScreen>()->ForceFinishLevelButton();
    _finishLevelButton->ForceShow();
    if (_findPathTutorial)
        _findPathTutorial->SetActive(false);
    co_await Delay(_showFinishTutorDelay);
    if (!IsStillIn(level))
        co_return;
    if (_tutorPopup)
        _tutorPopup->RefreshDialogs(Dialogs(2));
    ShowTutorial(_arrowTutorial);
    UiInfo(2).Position = WorldInUi(*Main(), Main()->FinishController()->Container()->Position());
    RefreshStep(2);
    SetExitPadActive(true);
}

void Level3TutorialLevelExt::ThirdDialogSecondPart() {
    _part = 2;
    // Set before the test below, so the flag is given back even when there is no button to point
    // at.
    SetFlag(*Saved::CanShowForceFinishButton, true);
    if (!_finishLevelButton)
        return;
    _finishLevelButton->SetIsTutorLock(true);
    UiInfo(3).Position =
        Vector3(MonoBehaviourUtils::GetScreenAnchoredPosition(&_finishLevelButton->GetSceneObject(), 1, 1), 0);
    RefreshStep(3);
}

void Level3TutorialLevelExt::LevelOnFinished(CommonLevelFinishInfo info) {
    _levelFinished.Cancel();
    // A loss completes nothing, so the lesson is still due at the next attempt.
    if (!info.IsWin)
        return;
    HidePopup();
    Complete(true);
}

void Level3TutorialLevelExt::FinishImpl(bool isWin) {
    SelectTilesTutorialLevelExt::FinishImpl(isWin);
    // These steps can still be pending when the level ends early, and they would then act on a
    // Main() that is empty or another level.
    DelayManager::Instance()->StopExecuter(_startDelayCall);
    _moveEnds.Cancel();
    _exitReady.Cancel();
    _levelFinished.Cancel();
    // The arrow's mask and the button's lock would outlive the level.
    HideTutorial(_arrowTutorial);
    if (const Ref<CompleteLevelUiController> button = std::exchange(_finishLevelButton, {}))
        button->SetIsTutorLock(false);
    _findPathTutorial = {};
}

} // namespace game
