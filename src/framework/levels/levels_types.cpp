/*
 * Adds the level classes to the type registry, then passes the same registry on to the widgets'
 * own function, so one call to RegisterLevelsTypes covers both groups.
 */
#include "framework/levels/levels_types.h"

#include "engine/assets/type_registry.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/levels/level_entity.h"
#include "framework/levels/widgets/level_widget_types.h"

namespace framework {

void RegisterLevelsTypes(TypeRegistry& types) {
    types.Add<LevelEntity, CommonLevel, CommonLevelsManager, CommonLocationsSettings>();
    types.Add<CommonLevelChildLoader, ChildPrefabEntity, DefaultChildPrefabInfo>();
    RegisterLevelWidgetTypes(types);
}

} // namespace framework
