/*
 * Adds the player characteristics' types to a type registry in one call: the id, the configuration
 * assets and the interface classes that show them.
 */
#include "framework/economy/characteristics/characteristics_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/characteristics/player_characteristics_ui.h"

namespace framework {

void RegisterCharacteristicsTypes(TypeRegistry& types) {
    types.Add<PlayerCharacteristicsId, PlayerCharacteristicsConfigEntity, PlayerCharacteristicsConfig,
              PlayerCharacteristicsUiElement, PlayerCharacteristicsUiController>();
}

} // namespace framework
