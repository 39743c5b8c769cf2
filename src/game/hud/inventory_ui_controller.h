#pragma once

#include "framework/ui/currency/currency_custom_fly_animation_controller.h"
#include "game/hud/game_screen.h"
#include "game/inventory/inventory_item.h"

namespace game {

/// The row of item buttons. They are made once and reused, so every level must list the same items in the same order.
class InventoryUiController : public HudComponent {
public:
    void Hide() override;

    const std::vector<Ref<InventoryItem>>& InventoryItems() const { return _inventoryItems; }
    /// While an item acts, and whenever it is not the player's turn.
    bool IsLocked() const;
    void SwitchLocked(bool isLocked) { _isLocked = isLocked; }
    void RefreshBalance(double balance) const;
    /// Uses the selected item on its target.
    void ItemActivate();

private:
    void Follow(const Ref<Level>& level) override;
    void Restore(InventoryItemInfo& info, int levelNumber) const;
    void ItemOnTryBuy(Ref<InventoryItem> item);
    void ItemOnSelected(Ref<InventoryItem> item, bool isSelected);
    void ItemOnFinished(Ref<InventoryItemInfo> info);

    Required<SceneObject> _spawnRoot;
    Required<CurrencyCustomFlyAnimationController> _armorAnimationController, _sniperBulletAnimationController,
        _bombAnimationController;

    std::vector<Ref<InventoryItem>> _inventoryItems;
    Ref<Level> _level;
    Ref<InventoryController> _inventoryController;
    bool _isLocked = false;

    BOOST_DESCRIBE_CLASS(InventoryUiController, (HudComponent), (), (),
                         (_spawnRoot, _armorAnimationController, _sniperBulletAnimationController,
                          _bombAnimationController))
};

} // namespace game
