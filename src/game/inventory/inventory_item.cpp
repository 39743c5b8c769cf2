/*
 * Draws and drives one inventory button from the charges, lock, price and selection in its item
 * info. A click changes none of these itself: it raises OnSelected or OnTryBuyItem, and the state
 * changes when SetSelected or Buy is called in turn. Refresh redraws the button and applies the
 * selection to the item's behaviour again, whereas InfoOnRefresh only redraws.
 * _lastActivationsCount is the number on screen, which trails the real count while a tween counts
 * up.
 */
#include "game/inventory/inventory_item.h"

#include "engine/tween/tweens.h"
#include "game/board/level/level.h"
#include "game/inventory/inventory_controller.h"

namespace game {

std::array<Ref<DynamicUiElementsSequence>, 7> InventoryItem::Dynamics() const {
    return {_fullValueDynamic, _unlockDynamic, _bounceItemDynamic, _activationsCounterTextDynamic,
            _noMoneyDynamic,   _selectDynamic, _shakeDynamic};
}

void InventoryItem::Initialize(const Ref<InventoryItemInfo>& info, const Ref<InventoryController>& controller) {
    _inventoryController = controller;
    _itemInfo = info;
    // The behaviour is set up before the first Refresh below, which asks it CanBuy and passes it
    // the selection.
    info->Implementation->Initialize(controller->Main(), info);
    info->OnRefresh.Add(this, &InventoryItem::InfoOnRefresh);
    info->Implementation->OnProgressChanged.Add(this, [this](float progress) { ShowProgress(progress); });
    ShowProgress(1);
    _button->OnClick.Add(this, &InventoryItem::ButtonOnClicked);
    _backgroundItemImage->SetSprite(info->InactiveSprite);
    _lockedImage->SetSprite(info->LockedSprite);
    _buyEffect->Info.SourceEffect = info->BuyEffect;
    for (const auto& dynamic : Dynamics())
        dynamic->Create();
    // Forced hides put these sequences in their resting state without playing them, and they need
    // Create to have run.
    for (const Dynamic& dynamic : {_selectDynamic, _fullValueDynamic, _noMoneyDynamic, _shakeDynamic})
        dynamic->AnimateHide({}, true);
    RefreshActivationsCount(true);
    Refresh(true);
    _isInputLocked = false;
}

void InventoryItem::Dispose() {
    UnsubscribeAll();
    _itemInfo->Implementation->Dispose();
    for (const auto& dynamic : Dynamics())
        dynamic->Close();
    _changeCounterTween.Kill();
}

void InventoryItem::Refresh(bool isForce) {
    RefreshLook();
    // The present selection is applied again, not changed, so no impact is played.
    SetSelected(_itemInfo->IsSelected, isForce, false);
}

void InventoryItem::RefreshLook() {
    // Stored first, because both the pad and the notification below read it.
    _canSpend = _inventoryController->CanSpend(*this);
    _lockedSwitcher.SwitchActivity(_itemInfo->IsLocked);
    _unlockLevelText->SetText(_unlockLevelTextFormat, FormatArgs{_itemInfo->UnlockLevel});
    RefreshItemActive();
    RefreshPriceText(_itemInfo->CurrentPrice());
    RefreshUnlockNotification();
}

// The behaviour is left alone: a pick-up can land while this item or another one aims.
void InventoryItem::InfoOnRefresh() {
    // The lock is read back from the saved data, but the count comes from the info, since charges
    // picked up during the level aren't saved yet.
    _itemInfo->IsLocked = _inventoryController->GetItemInfo(_itemInfo->Type).IsLocked;
    RefreshActivationsCount(true);
    RefreshLook();
    ShowSelection(true);
    _bounceItemDynamic->AnimateShow();
}

void InventoryItem::RefreshBalance(double balance) {
    _canSpend = balance >= _itemInfo->CurrentPrice();
    RefreshItemActive();
    // Coins can land after the level has gone.
    if (_inventoryController)
        RefreshUnlockNotification();
}

void InventoryItem::RefreshItemActive() const {
    const InventoryItemInfo& info = *_itemInfo;
    // Charges win over price: an unlocked item with a charge is active even if the player has no
    // money. Without charges it is available only if it can be both paid for and used, and
    // otherwise inactive.
    const bool isActive = !info.IsLocked && info.ActivationsCount > 0;
    const bool isAvailable = !info.IsLocked && !isActive && _canSpend && info.Implementation->CanBuy();
    _padImage->SetSprite(isActive      ? info.ActivePadSprite
                         : isAvailable ? info.AvailablePadSprite
                                       : info.InactivePadSprite);
    _itemImage->SetSprite(isActive ? info.ActiveSprite : info.InactiveSprite);
    _priceText->SetColor(isAvailable ? info.AvailablePriceTextColor : info.DefaultPriceTextColor);
}

void InventoryItem::RefreshPriceText(double price) const {
    _priceText->SetText(_priceTextFormat, FormatArgs{price});
}

void InventoryItem::RefreshUnlockNotification() {
    // The notification needs a use for the item as well as the saved flag, so it goes out while
    // the item can be neither used nor bought, and may come back later.
    const bool isUsable = _itemInfo->ActivationsCount > 0 || (_canSpend && _itemInfo->Implementation->CanBuy());
    _unlockNotificationSwitchable.SwitchActivity(isUsable &&
                                                 _inventoryController->GetItemInfo(_itemInfo->Type).IsNotification);
}

void InventoryItem::RefreshActivationsCount(bool isForce) {
    // A count still running would go on overwriting the newer number.
    _changeCounterTween.Kill();
    const int count = _itemInfo->ActivationsCount;
    // A gain is counted up at a fixed time per charge: from 2 to 5 at 0.1 each takes 0.3. A loss
    // jumps straight to the new number with an animation, and a forced refresh jumps without one.
    if (!isForce && count > _lastActivationsCount) {
        const float time = _durationOfAccrual * static_cast<float>(count - _lastActivationsCount);
        _changeCounterTween = Tweens::Count(this, _lastActivationsCount, count, time, [this](int n) { ShowCount(n); })
                                  .SetEase(Curve::Linear())
                                  .SetUnscaled();
        return;
    }
    if (!isForce && count != _lastActivationsCount)
        _activationsCounterTextDynamic->AnimateShow();
    ShowCount(count);
}

void InventoryItem::ShowCount(int count) {
    // Updated at each step of the tween, so that a count cut short at 3 goes on from 3 next time.
    _lastActivationsCount = count;
    _activationCountText->SetText(_activationCountTextFormat, FormatArgs{count});
}

void InventoryItem::ShowProgress(float progress) const {
    if (_progressImage && _itemInfo->ActivationsCount > 0)
        _progressImage->SetFillAmount(progress);
}

void InventoryItem::ButtonOnClicked() {
    const InventoryItemInfo& info = *_itemInfo;
    if (info.IsLocked || _isInputLocked)
        return;
    if (info.ActivationsCount > 0) {
        // Clicking the selected item asks for it to be deselected.
        OnSelected.Raise(this, !info.IsSelected);
    } else if (_canSpend && info.Implementation->CanBuy()) {
        OnTryBuyItem.Raise(this);
    } else {
        (_canSpend ? _fullValueDynamic : _noMoneyDynamic)->AnimateShow();
        // The sequence above says which condition failed: the money is there but the item can't be
        // bought now, or the money is short.
        _shakeDynamic->AnimateShow();
        info.NoMoneyImpact.Impact();
    }
}

void InventoryItem::SetSelected(bool isSelected, bool isForce, bool impact) {
    InventoryItemInfo& info = *_itemInfo;
    // A locked item ignores selection, but a forced call gets through so that Refresh can draw it.
    if (info.IsLocked && !isForce)
        return;
    info.IsSelected = isSelected;
    info.Implementation->SetSelected(isSelected);
    // The info is a copy, so clearing the flag takes effect only through SaveItem. The
    // notification is refreshed after that because it reads the saved value.
    if (InventoryInfo saved = _inventoryController->GetItemInfo(info.Type); isSelected && saved.IsNotification) {
        saved.IsNotification = false;
        _inventoryController->SaveItem(info.Type, saved);
        RefreshUnlockNotification();
    }
    if (impact)
        (isSelected ? info.ActivateImpact : info.DeactivateImpact).Impact();
    ShowSelection(isForce);
}

void InventoryItem::ShowSelection(bool isForce) {
    _selectImage->SetActive(_itemInfo->IsSelected);
    if (_itemInfo->IsSelected) {
        if (_itemInfo->CanCancel)
            _cancelPanelSwitchable.SwitchActivity(true, true);
        _selectDynamic->AnimateShow({}, isForce);
        return;
    }
    if (_itemInfo->ActivationsCount > 0) {
        // This unforced refresh is what animates a spent or gained charge when the item is shown
        // unselected.
        RefreshActivationsCount(false);
        _activatePanelSwitchable.SwitchActivity(true, true);
    } else {
        _moneyPanelSwitchable.SwitchActivity(true, true);
    }
    _selectDynamic->AnimateHide({}, isForce);
}

void InventoryItem::Buy(bool isSelect) {
    InventoryItemInfo& info = *_itemInfo;
    const bool selects = info.ActivateAfterPurchase || info.SelectAfterPurchase;
    // The count is set to the maximum, not added to. With a maximum of 3 and neither flag set, the
    // item gets 3 charges and stays unselected; with a flag set, it is filled and selected.
    if (isSelect && (selects || info.MaxActivationsCount > 0)) {
        info.ActivationsCount = info.MaxActivationsCount;
        RefreshActivationsCount(true);
        OnSelected.Raise(this, selects);
        if (!selects)
            ShowSelection(true);
    }
    info.Implementation->Buy();
    // Read again after the behaviour's Buy, so that a price altered by the purchase is the one
    // shown.
    RefreshPriceText(info.CurrentPrice());
    RefreshItemActive();
    _buyEffect->Spawn();
}

void InventoryItem::Unlock() {
    InventoryItemInfo& info = *_itemInfo;
    info.IsLocked = false;
    info.ActivationsCount = info.FullSetAfterUnlocking ? info.MaxActivationsCount : 0;
    // Saved before Refresh, which reads the notification flag back from the saved data to light
    // the button up.
    _inventoryController->SaveItem(
        info.Type,
        {.IsNotification = true, .CanShowDescription = false, .IsLocked = false, .UseCount = info.ActivationsCount});
    _unlockEffect->Spawn();
    info.UnlockImpact.Impact();
    _unlockDynamic->AnimateShow();
    Refresh(true);
}

} // namespace game
