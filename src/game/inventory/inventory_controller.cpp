/*
 * Keeps a level's items by type, their saved state and the tile that an aiming item points at.
 * SetStatus begins or ends aiming: it follows the item's target changes, picks a first target and
 * tells the listeners. During a level the charges live in the item infos, and FinishLevel copies
 * them into the saved data.
 */
#include "game/inventory/inventory_controller.h"

#include "framework/economy/currencies/currency_handlers.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/inventory/inventory_item.h"

namespace game {

void InventoryController::InitializeImpl() {
    _selectedTile = Main()->GetGridController()->GetTileAtPosition({0, 0});
    LoadData();
    for (const auto& settings : _itemSettings) {
        if (!_itemInfos.emplace(settings->Info->Type, settings->Info).second)
            throw std::invalid_argument("the inventory lists " + settings->Info->Id() + " twice");
        // The items' infos outlive a level: an item aimed when the last level ended is dropped as this one is built,
        // not when its buttons appear, since the first turn may come before them.
        settings->Info->IsSelected = false;
    }
}

void InventoryController::LoadData() const {
    // The value passed along is locked for an unlock level of 5, say, and unlocked for 0.
    for (const auto& settings : _itemSettings)
        InventorySaveData::Items->GetValueSave(settings->Info->Type, {.IsLocked = settings->Info->UnlockLevel > 0});
}

void InventoryController::SetStatus(InventoryType status, const Ref<InventoryItemImplementation>& item) {
    // The exchange stores the new status and returns the old one, so a repeated status changes
    // nothing, and IsActive below already answers for the new one.
    if (std::exchange(_status, status) == status)
        return;
    // When one aiming item replaces another, the first must no longer move the target.
    _targetChanges.Cancel();
    if (IsActive()) {
        // Subscribed before the first target is chosen, so that a change the item reports during
        // that choice is heard too.
        _targetChanges = item->OnSelectedTileChanged.Add(this, &InventoryController::CurrentItemOnSelectedTileChanged);
        SelectFirstTarget(*item);
    }
    Main()->ChangeSelectedTile();
    OnActivateInventory.Raise(IsActive());
}

void InventoryController::CurrentItemOnSelectedTileChanged(Ref<Tile> tile) {
    _selectedTile = std::move(tile);
    Main()->ChangeSelectedTile();
}

void InventoryController::SelectFirstTarget(InventoryItemImplementation& item) {
    const GridController& grid = *Main()->GetGridController();
    // Two fixed tiles are preferred, and then the whole grid is searched in its own order. A
    // missing tile may be in the list, since TrySelect rejects null.
    std::vector<Ref<Tile>> candidates{grid.GetTileAtPosition({0, 0}), grid.GetTileAtPosition({0, 1})};
    for (const auto& [coords, tile] : grid.Tiles())
        candidates.push_back(tile);
    for (const Ref<Tile>& tile : candidates) {
        // Set before the attempt, because TrySelect raises an event whose listeners may read
        // SelectedTile.
        _selectedTile = tile;
        if (TrySelect(tile))
            return;
    }
    // Nothing on the board can be aimed at, so both the controller and the item are left without a
    // target.
    _selectedTile = {};
    item.ChangeSelectTile({});
}

bool InventoryController::TrySelect(const Ref<Tile>& tile) {
    if (!tile || tile->IsFinalTile() || !tile->CanBeSelected())
        return false;
    // An empty tile is a valid target; an occupied one is valid only if it holds a selectable
    // character other than the hero.
    if (!tile->IsEmpty() && (tile->HoldsPlayer() || !tile->TileCharacter()->Implementation()->Selectable()))
        return false;
    OnTrySelectTileChanged.Raise(tile);
    return true;
}

void InventoryController::InventoryActionFinished() {
    // The status is set directly, not through SetStatus, so listeners hear OnItemActionFinished
    // and not OnActivateInventory.
    _status = InventoryType::None;
    Main()->ChangeSelectedTile();
    OnItemActionFinished.Raise();
}

bool InventoryController::CanSpend(const InventoryItem& item) const {
    return MainMoneyHandler::Instance()->CanSpendValue(item.ItemInfo()->CurrentPrice());
}

bool InventoryController::TryBuyItem(InventoryItem& item) const {
    // TrySpend both checks and pays, so the item is handed over only once the money is gone.
    if (!MainMoneyHandler::Instance()->TrySpend(item.ItemInfo()->CurrentPrice()))
        return false;
    item.Buy(true);
    return true;
}

void InventoryController::AddInventoryResource(InventoryType type, int count) const {
    // A type that the level doesn't list makes at() throw std::out_of_range.
    InventoryItemInfo& info = *_itemInfos.at(type);
    info.ActivationsCount += count;
    info.OnRefresh.Raise();
}

InventoryInfo InventoryController::GetItemInfo(InventoryType type) const {
    return InventorySaveData::Items->GetValueSave(type);
}

void InventoryController::SaveItem(InventoryType type, const InventoryInfo& info) const {
    InventorySaveData::Items->GetValueSave(type) = info;
}

void InventoryController::FinishLevel() const {
    // Only the count is overwritten; the saved lock and notification flags stay as they are.
    for (const auto& [type, info] : _itemInfos)
        InventorySaveData::Items->GetValueSave(type).UseCount = info->ActivationsCount;
}

void InventoryController::TryUnlockDescriptionItem() {
    if (!_descriptionInventoryItem || !_descriptionInventoryItem->Item)
        return;
    _descriptionInventoryItem->Item->Unlock();
    OnUnlockItem.Raise(_descriptionInventoryItem->Item);
}

} // namespace game
