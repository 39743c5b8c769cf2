#pragma once

#include "game/board/level/level_controller.h"
#include "game/inventory/inventory_item_settings.h"

namespace game {

/// A level's items: which there are, what is saved of them, and the cell that one of them aims at.
class InventoryController : public LevelController {
public:
    /// A touch has chosen a valid target.
    Event<Ref<Tile>> OnTrySelectTileChanged;
    Event<Ref<InventoryItem>> OnUnlockItem;
    Event<> OnItemActionFinished;
    /// Aiming begins or ends.
    Event<bool> OnActivateInventory;

    const std::vector<Required<InventoryItemSettings>>& ItemSettings() const { return _itemSettings; }
    const std::map<InventoryType, Ref<InventoryItemInfo>>& ItemInfos() const { return _itemInfos; }

    /// While an item aims, touches on the board move its target and draw no chain.
    bool IsActive() const { return _status != InventoryType::None; }
    bool HasAttackAction() const { return _status == InventoryType::Sniper || _status == InventoryType::Bomb; }
    const Ref<Tile>& SelectedTile() const { return _selectedTile; }
    void SetStatus(InventoryType status, const Ref<InventoryItemImplementation>& item);
    bool TrySelect(const Ref<Tile>& tile);
    void InventoryActionFinished();

    bool CanSpend(const InventoryItem& item) const;
    bool TryBuyItem(InventoryItem& item) const;
    void AddInventoryResource(InventoryType type, int count) const;

    InventoryInfo GetItemInfo(InventoryType type) const;
    void SaveItem(InventoryType type, const InventoryInfo& info) const;
    /// Keeps the charges for the next level.
    void FinishLevel() const;

    /// The item that this level's card introduces, if any.
    const Ref<InventoryItemInfo>& DescriptionInventoryItem() const { return _descriptionInventoryItem; }
    void SetDescriptionItem(Ref<InventoryItemInfo> info) { _descriptionInventoryItem = std::move(info); }
    void TryUnlockDescriptionItem();

private:
    void InitializeImpl() override;
    void LoadData() const;
    void SelectFirstTarget(InventoryItemImplementation& item);
    void CurrentItemOnSelectedTileChanged(Ref<Tile> tile);

    std::vector<Required<InventoryItemSettings>> _itemSettings;

    std::map<InventoryType, Ref<InventoryItemInfo>> _itemInfos;
    Ref<InventoryItemInfo> _descriptionInventoryItem;
    InventoryType _status = InventoryType::None;
    Ref<Tile> _selectedTile;
    Subscription _targetChanges;

    BOOST_DESCRIBE_CLASS(InventoryController, (LevelController), (), (), (_itemSettings))
};

} // namespace game
