/*
 * Runs the row of item buttons through a level: Follow restores each item's saved state and wires
 * its button, the button's events lead to buying or selecting, and ItemActivate uses the selected
 * item. Using an item sets _isLocked, and ItemOnFinished clears it, so taps in between are
 * ignored. The buttons outlive a level, while their subscriptions and state are renewed by each
 * Follow.
 */
#include "game/hud/inventory_ui_controller.h"

#include "engine/assets/content.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/levels/common_locations_settings.h"
#include "framework/state/statistics_data.h"
#include "game/board/level/level.h"
#include "game/board/turn/level_state_controller.h"
#include "game/inventory/inventory_controller.h"

namespace game {

void InventoryUiController::Follow(const Ref<Level>& level) {
    // Reused buttons must lose their old handlers before new ones are added below, or one tap
    // would be handled twice. Hide also empties _level, so it has to come before the assignment.
    Hide();
    _level = level;
    _inventoryController = level->GetInventoryController();
    _isLocked = false;
    // Numbers the levels after the tutorial from 1: 7 completed with 3 tutorial levels gives 5.
    // During the tutorial it is 0 or less, which reaches no positive UnlockLevel.
    const int levelNumber = CommonStatisticsManagerData::FullCompletedLevelsCount() -
                            CommonLevelsManager::Instance()->CurrentLocationsSettings()->TutorialLevelsCount() + 1;

    const auto& settings = _inventoryController->ItemSettings();
    for (std::size_t index = 0; index < settings.size(); ++index) {
        if (index == _inventoryItems.size())
            _inventoryItems.push_back(Instantiate(settings[index]->ItemPrefab, _spawnRoot));
        const Ref<InventoryItem> item = _inventoryItems[index];
        const Ref<InventoryItemInfo> info = settings[index]->Info;
        item->SetActive(true);
        info->Item = item;
        // Restoring comes before Initialize, so that the button starts from the saved values and
        // not from those the shared info kept from the last level.
        Restore(*info, levelNumber);
        item->Initialize(info, _inventoryController);
        item->OnTryBuyItem.Add(this, &InventoryUiController::ItemOnTryBuy);
        item->OnSelected.Add(this, &InventoryUiController::ItemOnSelected);
        info->Implementation->OnFinished.Add(this, &InventoryUiController::ItemOnFinished);

        if (info->Type == InventoryType::Armor)
            _armorAnimationController->SetTargetCurrencyPoint(&item->GetSceneObject());
        else if (info->Type == InventoryType::Bomb)
            _bombAnimationController->SetTargetCurrencyPoint(&item->GetSceneObject());
        else if (info->Type == InventoryType::Sniper)
            _sniperBulletAnimationController->SetTargetCurrencyPoint(&item->GetSceneObject());
    }

    // The event reports later changes only, so the current balance is passed on by hand once.
    RefreshBalance(MainMoneyHandler::Instance()->Balance());
    MainMoneyHandler::Instance()->UpdateBalance.Add(
        this, [this](CurrencyUpdateData update) { RefreshBalance(update.newBalance); });
}

void InventoryUiController::Restore(InventoryItemInfo& info, int levelNumber) const {
    const InventoryInfo saved = _inventoryController->GetItemInfo(info.Type);
    info.CanShowDescription = saved.CanShowDescription && info.UnlockLevel > 0 && levelNumber >= info.UnlockLevel;
    info.ActivationsCount = saved.UseCount;
    info.IsSelected = false;
    info.IsLocked = saved.IsLocked;
    // One item at a time is described: the first eligible one in settings order takes the place,
    // and later ones keep their flag. The controller gets the address of info, so info must be the
    // settings' own object, not a copy.
    if (info.CanShowDescription && !_inventoryController->DescriptionInventoryItem()) {
        _inventoryController->SetDescriptionItem(&info);
        info.CanShowDescription = false;
    }
}

void InventoryUiController::Hide() {
    HudComponent::Hide();
    for (const auto& item : _inventoryItems) {
        item->Dispose();
        item->SetActive(false);
    }
    _level = {};
}

bool InventoryUiController::IsLocked() const {
    return _isLocked || !_level || !_level->StateController()->CanUseInventory();
}

void InventoryUiController::RefreshBalance(double balance) const {
    for (const auto& item : _inventoryItems)
        item->RefreshBalance(balance);
}

void InventoryUiController::ItemOnTryBuy(Ref<InventoryItem> item) {
    if (!IsLocked() && _inventoryController->TryBuyItem(*item))
        item->ItemInfo()->BuyImpact.Impact();
}

void InventoryUiController::ItemOnSelected(Ref<InventoryItem> item, bool isSelected) {
    if (IsLocked())
        return;
    // Whatever was selected is cleared first. The last argument is true just for an item that is
    // itself being switched off: choosing B while A is selected passes false for A, tapping A
    // again passes true.
    for (const auto& other : _inventoryItems)
        if (other->ItemInfo()->IsSelected)
            other->SetSelected(false, false, !isSelected && other == item);
    if (!isSelected)
        return;
    item->SetSelected(true, false, true);
    if (item->ItemInfo()->ActivateAfterPurchase) {
        // Locked before Activate, because an item that finishes within that call unlocks through
        // ItemOnFinished; locking afterwards would then never be undone.
        _isLocked = true;
        item->ItemInfo()->Implementation->Activate();
    }
}

void InventoryUiController::ItemActivate() {
    const auto selected = std::ranges::find_if(
        _inventoryItems, [](const auto& item) { return item->ItemInfo()->IsSelected && !item->ItemInfo()->CanReturn; });
    if (selected == _inventoryItems.end())
        return;
    InventoryItem& item = **selected;
    InventoryItemInfo& info = *item.ItemInfo();
    // A refusal comes before the count is touched, so it costs no use.
    if (!info.Implementation->CanActivate())
        return;
    _isLocked = true;
    --info.ActivationsCount;
    info.Implementation->Activate();
    // With 2 uses, one is left and the button is just deselected; with 1, none is left and the
    // button is refreshed instead.
    if (info.ActivationsCount > 0) {
        item.SetSelected(false, false, false);
    } else {
        info.IsSelected = false;
        item.Refresh(false);
    }
}

void InventoryUiController::ItemOnFinished(Ref<InventoryItemInfo> info) {
    // An item with CanReturn keeps its selection and spends no turn; finishing it just unlocks the
    // row.
    if (!info->CanReturn) {
        info->IsSelected = false;
        info->Item->Refresh(true);
        if (info->UpdateLevelStateWhenUsed) {
            _inventoryController->InventoryActionFinished();
            _level->MakeMove(true);
        }
    }
    _isLocked = false;
}

} // namespace game
