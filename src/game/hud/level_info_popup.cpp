/*
 * Fills the card that opens a level, and on closing it may first fly the picture of a new item to
 * that item's button. Initialize sets the texts, targets and picture, Show arms the button, and a
 * click leads to Finish, at once or when the flight ends. Finish reports to the level before
 * closing the popup.
 */
#include "game/hud/level_info_popup.h"

#include "engine/assets/content.h"
#include "engine/tween/tweens.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/levels/common_locations_settings.h"
#include "game/board/level/level.h"
#include "game/inventory/inventory_controller.h"

namespace game {

void LevelInfoPopup::Create() {
    PopupBase::Create();
    _tutorLevelsCount = CommonLevelsManager::Instance()->CurrentLocationsSettings()->TutorialLevelsCount();
}

void LevelInfoPopup::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    // Cleared before the cast, so that targets from an earlier showing go even when the data is of
    // another type.
    _items.Clear();
    const auto info = std::dynamic_pointer_cast<LevelInfoPopupShowInfo>(data);
    if (!info)
        return;

    _level = info->Level;
    // The same number as the level's end card, also for a level chosen out of turn.
    _levelNumberText->SetText(info->LevelTextFormat, FormatArgs{_level ? _level->ShownNumber() : info->LevelNumber});
    for (const auto& target : info->Infos)
        _items.Add(target, {_targetPrefab, _bossTargetPrefab, _stateBossTargetPrefab}, _itemsRoot);
    if (_exitText)
        _exitText->SetActive(!_level || !_level->IsTutorial());
    if (_goalText)
        _goalText->SetText(info->LevelGoalText.empty() ? _defaultGoalText : info->LevelGoalText);

    if (info->InventoryDescriptionPrefab) {
        _inventoryItem = Instantiate(info->InventoryDescriptionPrefab, _inventoryItemRoot);
        _inventoryTargetPosition = info->InventoryTargetPosition;
        _inventoryDescriptionText->SetText(info->InventoryDescriptionText);
    }
    _inventorySwitchable.SwitchActivity(static_cast<bool>(_inventoryItem));
}

void LevelInfoPopup::Show() {
    PopupBase::Show();
    // Removing first leaves a single subscription, however often the card is shown.
    _closeButton->OnClick.Remove(this, &LevelInfoPopup::CloseButtonOnClick);
    _closeButton->OnClick.Add(this, &LevelInfoPopup::CloseButtonOnClick);
}

void LevelInfoPopup::Hide() {
    PopupBase::Hide();
    _closeButton->OnClick.Remove(this, &LevelInfoPopup::CloseButtonOnClick);
    _level = {};
    // The tweens stop before the item they move is destroyed. The exchange leaves _inventoryItem
    // empty, so the next card without a picture starts no flight.
    _xTweener.Kill();
    _yTweener.Kill();
    if (const Ref<SceneObject> item = std::exchange(_inventoryItem, {}))
        item->Destroy();
}

void LevelInfoPopup::CloseButtonOnClick() {
    // A second tap during the flight must not start it again or finish twice.
    _closeButton->OnClick.Remove(this, &LevelInfoPopup::CloseButtonOnClick);
    if (!_inventoryItem)
        return Finish();

    _inventoryItem->SetParent(&GetSceneObject());
    // Each axis has its own easing, which can bend the path. Both tweens last _moveTime, so Y
    // alone carries the completion and Finish runs once.
    const auto fly = [this](AxisConstraint axis, const Curve& easing) {
        return Tweens::Move(_inventoryItem, _inventoryTargetPosition, _moveTime, axis).SetEase(easing).SetUnscaled();
    };
    _xTweener = fly(AxisConstraint::X, _xMoveCurve);
    _yTweener = fly(AxisConstraint::Y, _yMoveCurve).OnComplete({this, &LevelInfoPopup::Finish});
}

void LevelInfoPopup::Finish() {
    if (_level) {
        // The level is used before ClosePopup, since Hide empties _level.
        _level->GetInventoryController()->TryUnlockDescriptionItem();
        _level->CloseLevelInfoPopup();
    }
    ClosePopup();
}

} // namespace game
