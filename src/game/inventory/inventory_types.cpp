/*
 * Makes the inventory's controller, settings, item info, button and concrete behaviours known to
 * the type registry. The abstract WeaponImplementation is not among them, as it cannot be
 * instantiated.
 */
#include "game/inventory/inventory_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "game/characters/character.h"
#include "game/inventory/hero_items.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/weapons.h"

namespace game {

void RegisterInventoryTypes(TypeRegistry& types) {
    types.Add<InventoryController, InventoryItemSettings, InventoryItemInfo, InventoryItem>();
    types.Add<BombImplementation, SniperImplementation, ArmorImplementation, HealthInventoryImplementation>();
}

} // namespace game
