/*
 * Ties one item's shared InventoryItemInfo to the images, texts, switchers and effects that
 * present it. Requests leave through two events that carry the button itself, so a handler finds
 * the item through ItemInfo(). The widgets, formats and accrual time are listed for reflection at
 * the end of the class, while the item info, the controller, the tween and the flags are run-time
 * state and are left out of that list.
 */
#pragma once

#include "engine/ui/controls.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/ui/animation/dynamic_ui_elements_sequence.h"
#include "framework/ui/widgets/text_universal.h"
#include "game/inventory/inventory_item_settings.h"

namespace game {

// A forward declaration is enough, since the header handles the controller only through Ref.
class InventoryController;

/// An item's button: it shows a price or a count of charges, and asks the panel to buy or to select.
class InventoryItem : public Component {
public:
    Event<Ref<InventoryItem>> OnTryBuyItem;
    Event<Ref<InventoryItem>, bool> OnSelected;

    void Initialize(const Ref<InventoryItemInfo>& info, const Ref<InventoryController>& controller);
    void Dispose();
    // Returns a reference to the member, not a copy. A caller that must keep the item beyond this
    // button's life has to copy the Ref.
    const Ref<InventoryItemInfo>& ItemInfo() const { return _itemInfo; }

    /// Also tells the item's behaviour again whether it is selected.
    void Refresh(bool isForce);
    void RefreshBalance(double balance);
    void RefreshItemActive() const;
    void RefreshPriceText(double price) const;
    void RefreshUnlockNotification();
    void RefreshActivationsCount(bool isForce);
    // Three bools stand side by side, so swapped arguments compile without complaint.
    void SetSelected(bool isSelected, bool isForce, bool impact);
    void Buy(bool isSelect);
    void Unlock();
    void SwitchInputLocked(bool isLocked) { _isInputLocked = isLocked; }

private:
    using Dynamic = Required<DynamicUiElementsSequence>;

    void ButtonOnClicked();
    void InfoOnRefresh();
    void RefreshLook();
    void ShowSelection(bool isForce);
    void ShowCount(int count);
    void ShowProgress(float progress) const;
    // The size matches the seven Dynamic members below. Adding or removing one there means
    // changing it here too.
    std::array<Ref<DynamicUiElementsSequence>, 7> Dynamics() const;

    Required<Button> _button;
    Required<Image> _padImage, _backgroundItemImage, _itemImage, _lockedImage, _selectImage;
    // A plain Ref, unlike the Required images above, so test it before use.
    Ref<Image> _progressImage;
    Required<TextUniversal> _priceText, _activationCountText, _unlockLevelText;
    // The placeholder takes the first argument: "{0}" shows a price of 50 as 50, and "x{0}" would
    // show it as x50.
    std::string _priceTextFormat = "{0}", _activationCountTextFormat, _unlockLevelTextFormat;
    GameObjectsSwitcher _lockedSwitcher, _moneyPanelSwitchable, _cancelPanelSwitchable, _activatePanelSwitchable,
        _unlockNotificationSwitchable;
    Required<EffectSpawner> _buyEffect, _unlockEffect;
    Dynamic _fullValueDynamic, _unlockDynamic, _bounceItemDynamic, _activationsCounterTextDynamic, _noMoneyDynamic,
        _selectDynamic, _shakeDynamic;
    /// Seconds for each charge that the counter gains.
    float _durationOfAccrual = 0.5f;

    Ref<InventoryItemInfo> _itemInfo;
    Ref<InventoryController> _inventoryController;
    // At the default of 0.5 seconds a charge, a counter going from 1 to 3 takes 1 second.
    Tween _changeCounterTween;
    int _lastActivationsCount = 0;
    bool _canSpend = false, _isInputLocked = false;

    // The last group describes private members. A new field that reflection should see has to be
    // added there as well as declared above.
    BOOST_DESCRIBE_CLASS(InventoryItem, (Component), (), (),
                         (_button, _padImage, _backgroundItemImage, _itemImage, _lockedImage, _selectImage,
                          _progressImage, _priceText, _activationCountText, _unlockLevelText, _priceTextFormat,
                          _activationCountTextFormat, _unlockLevelTextFormat, _lockedSwitcher, _moneyPanelSwitchable,
                          _cancelPanelSwitchable, _activatePanelSwitchable, _unlockNotificationSwitchable, _buyEffect,
                          _unlockEffect, _fullValueDynamic, _unlockDynamic, _bounceItemDynamic,
                          _activationsCounterTextDynamic, _noMoneyDynamic, _selectDynamic, _shakeDynamic,
                          _durationOfAccrual))
};

} // namespace game
