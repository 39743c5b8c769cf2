/*
 * Implements two items that act on the hero, one putting on armour and the other restoring health.
 * Initialize subscribes to an event of the level's hero, and Dispose cancels that and drops the
 * reference, so nothing of the old hero is held between levels. CanBuy tests the reference first,
 * and so refuses outside a level.
 */
#include "game/inventory/hero_items.h"

#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/characters/character.h"
#include "game/characters/kinds/player_implementation.h"
#include "game/inventory/inventory_item.h"

namespace game {

bool ArmorImplementation::CanBuy() const {
    return !InProgress() && _playerController && !_playerController->HasArmor();
}

void ArmorImplementation::Initialize(const Ref<Level>& level, const Ref<InventoryItemInfo>& itemInfo) {
    InventoryItemImplementation::Initialize(level, itemInfo);
    _playerController = level->PlayerController();
    _armorChanges = _playerController->OnArmorChanged.Add(this, &ArmorImplementation::OnArmorChanged);
    _playerController->GetPlayerImplementation()->SetArmorDamageImpact(_armorDamageImpact);
}

void ArmorImplementation::Dispose() {
    InventoryItemImplementation::Dispose();
    _armorChanges.Cancel();
    _playerController = {};
}

Task ArmorImplementation::Activate() {
    InventoryItemImplementation::Activate();
    return _playerController->SetArmor(true, false);
}

void ArmorImplementation::Deactivation() {
    _playerController->SetArmor(false, false);
}

void ArmorImplementation::OnArmorChanged(bool hasArmor) {
    // Only armour that goes while the item is selected costs a charge.
    if (hasArmor || !_isSelected)
        return;
    // Both fields change before Refresh, which reads them back: it passes the selection on to the
    // behaviour and draws the lower count.
    _itemInfo->IsSelected = false;
    --_itemInfo->ActivationsCount;
    _itemInfo->Item->Refresh(false);
}

bool HealthInventoryImplementation::CanBuy() const {
    return !InProgress() && _playerHealthVitality &&
           _playerHealthVitality->CurrentValue() < _playerHealthVitality->StartValue();
}

void HealthInventoryImplementation::Initialize(const Ref<Level>& level, const Ref<InventoryItemInfo>& itemInfo) {
    InventoryItemImplementation::Initialize(level, itemInfo);
    _playerHealthVitality = level->PlayerController()->Player()->GetHealthController().HealthVitality();
    // CanBuy depends on health, so the button is redrawn whenever that changes.
    _healthChanges = _playerHealthVitality->OnValueChanged.Add(this, [this](float) { _itemInfo->Item->Refresh(true); });
}

void HealthInventoryImplementation::Dispose() {
    InventoryItemImplementation::Dispose();
    _healthChanges.Cancel();
    _playerHealthVitality = {};
}

Task HealthInventoryImplementation::Activate() {
    InventoryItemImplementation::Activate();
    _level->PlayerController()->IncrementHp(_count, true);
    return {};
}

} // namespace game
