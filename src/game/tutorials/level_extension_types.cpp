#include "game/tutorials/level_extension_types.h"

#include "engine/assets/type_registry.h"
#include "game/tutorials/level_extensions.h"

namespace game {

void RegisterLevelExtensionTypes(TypeRegistry& types) {
    types.Add<CurrenciesLevelExtension, TopUiLevelExtension, InventoryUiLevelExtension, ForceFinishUiLevelExt>();
}

} // namespace game
