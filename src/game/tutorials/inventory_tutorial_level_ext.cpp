/*
 * Teaches an inventory item of one configured type after it is unlocked in a level. The unlock
 * makes IsTutorial true; activation then turns the path hints off, and after a delay the first
 * dialog opens with only the taught item left usable. Selecting the item moves the popup on, and
 * the end of the item's action moves it on again. Finishing the dialogs unlocks the items and
 * turns the hints back on. FinishImpl undoes whatever is still in progress if the level ends
 * sooner.
 */
#include "game/tutorials/inventory_tutorial_level_ext.h"

#include "framework/runtime/delay_manager.h"
#include "framework/scene_kit/mono_behaviour_utils.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/level/level.h"
#include "game/hud/inventory_ui_controller.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/inventory_item.h"
#include "game/tutorials/find_path_tutorial_level_ext.h"

namespace game {

void InventoryTutorialLevelExt::InitializeImpl() {
    _canShowTutor = false;
    TutorialLevelExt::InitializeImpl();
    if (Main())
        _unlocks =
            Main()->GetInventoryController()->OnUnlockItem.Add(this, &InventoryTutorialLevelExt::InventoryOnUnlockItem);
}

void InventoryTutorialLevelExt::InventoryOnUnlockItem(Ref<InventoryItem> item) {
    // A later unlock replaces an earlier one, so IsTutorial weighs only the last item against
    // _inventotyType.
    _item = std::move(item);
    _canShowTutor = true;
}

bool InventoryTutorialLevelExt::IsTutorial() const {
    return !_isTutorialActivated && _canShowTutor && _item && _item->ItemInfo()->Type == _inventotyType;
}

void InventoryTutorialLevelExt::ActivateTutorial() {
    _inventoryUiController = ScreensManager::Instance()->GetScreen<GameScreen>()->GetInventoryUiController();
    _items = _inventoryUiController->InventoryItems();
    _findPathTutorial = FindLevelExtension<FindPathTutorialLevelExt>();
    // Keeps the hint's search and lines from running during the lesson; FinishDialogs turns it on
    // again.
    if (_findPathTutorial)
        _findPathTutorial->SetActive(false);
    ShowTutorial({});
}

void InventoryTutorialLevelExt::ShowTutorialFinish() {
    _isTutorialShow = true;
    DelayManager::Instance()->StopExecuter(_delay);
    _delay = DelayManager::Instance()->ExecuteInTime(_startTutorDelay, {this, &InventoryTutorialLevelExt::FirstDialog});
}

void InventoryTutorialLevelExt::FirstDialog() {
    _dialog = 1;
    _part = 1;
    _tutorPopup = OpenDialogPopup(Dialogs(0), {this, &InventoryTutorialLevelExt::FinishDialogs},
                                  {this, &InventoryTutorialLevelExt::NextDialog});
    _tutorPopup->SetLockInput(true);
    UiInfo(0).Position = Vector3(MonoBehaviourUtils::GetScreenAnchoredPosition(&_item->GetSceneObject(), 1, 1), 0);
    RefreshStep(0);
    SetInputLocked(true, false);
    _selections = _item->OnSelected.Add(this, &InventoryTutorialLevelExt::ItemOnSelected);
}

// The taught item gets isTaughtLocked and the others get isLocked, so (true, false) leaves it as
// the only usable one.
void InventoryTutorialLevelExt::SetInputLocked(bool isLocked, bool isTaughtLocked) const {
    for (const Ref<InventoryItem>& item : _items)
        item->SwitchInputLocked(item == _item ? isTaughtLocked : isLocked);
}

void InventoryTutorialLevelExt::ItemOnSelected(Ref<InventoryItem> /*item*/, bool isSelected) {
    if (!isSelected)
        return;
    // Once chosen, the taught item is locked like the rest, until FinishDialogs or FinishImpl
    // frees them all.
    _item->SwitchInputLocked(true);
    _tutorPopup->NextDialog();
}

void InventoryTutorialLevelExt::NextDialog() {
    if (_dialog != 1)
        return;
    HideTutorial({});
    _selections.Cancel();
    // Listened to only from here on, so an action that ended before the item was selected does not
    // move the dialog.
    _actionEnds = Main()->GetInventoryController()->OnItemActionFinished.Add(
        this, &InventoryTutorialLevelExt::InventoryOnItemActionFinished);
}

void InventoryTutorialLevelExt::InventoryOnItemActionFinished() {
    if (_tutorPopup)
        _tutorPopup->NextDialog();
}

void InventoryTutorialLevelExt::FinishDialogs() {
    if (_dialog != 1)
        return;
    _actionEnds.Cancel();
    _tutorPopup->HideDialog();
    SetInputLocked(false, false);
    Complete(true);
    if (_findPathTutorial) {
        _findPathTutorial->SetActive(true);
        // While it was off, the hint missed the ends of turns that refresh its colours, so its map
        // may be out of date.
        _findPathTutorial->RefreshGridColors();
    }
}

void InventoryTutorialLevelExt::FinishImpl(bool isWin) {
    TutorialLevelExt::FinishImpl(isWin);
    _unlocks.Cancel();
    // Without an unlock the lesson cannot have begun, and there is nothing more to undo.
    if (!_canShowTutor)
        return;
    _actionEnds.Cancel();
    // Otherwise FirstDialog could still run after the level's end, when _item is empty.
    DelayManager::Instance()->StopExecuter(_delay);
    if (const Ref<LevelTutorialPopup> popup = std::exchange(_tutorPopup, {}))
        ScreensManager::Instance()->HidePopup(popup);
    _selections.Cancel();
    // The buttons are reused by the next level.
    if (!_items.empty())
        SetInputLocked(false, false);
    _canShowTutor = false;
    _items.clear();
    _item = {};
    _inventoryUiController = {};
    _findPathTutorial = {};
}

} // namespace game
