/*
 * Decides when the exit button may be used, from three sources: the targets being met, the chain
 * of selected cells and the input lock. Follow subscribes to all three, and their handlers end in
 * SetLocked or ForceShow, which keep the spend vote and the lock's picture in step. A successful
 * tap ends the following and sends the hero off.
 */
#include "game/hud/complete_level_ui_controller.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_target_controller.h"

namespace game {

void CompleteLevelUiController::Create() {
    _lockDynamic.Create();
    _openDynamic.Create();
}

void CompleteLevelUiController::Follow(const Ref<Level>& level) {
    _level = level;
    // Only noted here: the button opens at the next change of the input lock that finds no cell
    // selected.
    level->GetLevelTargetController()->OnComplete.Add(this, [this] { _isCompletedLevel = true; });
    _lineChanges = level->GetGridController()->OnLineChanged.Add(this, &CompleteLevelUiController::LineOnChanged);
    _lockChanges = level->IsLockInput().OnValueChangedEvent.Add(this, &CompleteLevelUiController::LockInputOnChanged);
    _button->OnSuccess.Add(this, &CompleteLevelUiController::ButtonOnSuccess);
    Vote(true);
}

void CompleteLevelUiController::Show() {
    SetIsTutorLock(false);
    _isCompletedLevel = _isShowedOpenButton = false;
    Vote(false);
    _openDynamic.ForceHide();
}

void CompleteLevelUiController::Hide() {
    HudComponent::Hide();
    _level = {};
    _lockDynamic.Close();
}

void CompleteLevelUiController::ForceShow() {
    Vote(true);
    _isShowedOpenButton = true;
    // Reset along with the picture, because SetLocked compares against it and would otherwise skip
    // the next lock.
    _isLockShown = false;
    _lockDynamic.ForceHide();
    _openDynamic.ForceShow();
}

bool CompleteLevelUiController::IsLock() const {
    // Without a level, as after Hide, nothing counts as locked.
    return _level && !_level->GetGridController()->SelectedTiles().empty();
}

void CompleteLevelUiController::SetIsTutorLock(bool isLock) {
    _isTutorLock = isLock;
    _buttonImage->SetRaycastTarget(!isLock);
}

void CompleteLevelUiController::LineOnChanged() {
    if (_isCompletedLevel)
        SetLocked(IsLock() || _isLockInput);
}

void CompleteLevelUiController::LockInputOnChanged(bool isLockInput) {
    _isLockInput = isLockInput;
    if (!_isCompletedLevel)
        return;
    // Once opened, the button is only locked or unlocked, so the opening plays once until Show
    // resets the flag.
    if (IsLock() || _isShowedOpenButton)
        return SetLocked(IsLock());
    // Sets the vote and the flags first; the animated opening then plays on top.
    ForceShow();
    _openDynamic.Show();
}

void CompleteLevelUiController::SetLocked(bool isLocked) {
    // Renewed at every call, even when the picture needs no change and the method returns early.
    Vote(!isLocked);
    // Played again for each cell of a chain, the lock would flicker.
    if (std::exchange(_isLockShown, isLocked) == isLocked)
        return;
    if (isLocked)
        _lockDynamic.Show();
    else
        _lockDynamic.Hide();
}

void CompleteLevelUiController::ButtonOnSuccess() {
    // Cancelled before the hero is sent off, or line and lock changes during his run could bring
    // the lock back onto a button that is leaving.
    _lineChanges.Cancel();
    _lockChanges.Cancel();
    // A second tap while it animates out would pay again.
    _buttonImage->SetRaycastTarget(false);
    _openDynamic.Hide();
    _level->PlayerController()->ForceAttackFinishTile();
}

} // namespace game
