/*
 * Adds the card config, the card views and the two idle level controllers to the registry it is
 * given, all in one call.
 */
#include "framework/economy/idle_progression/idle_progression_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/idle_progression/idle_progression_views.h"
#include "framework/economy/idle_progression/idler_level_controllers.h"

namespace framework {

void RegisterIdleProgressionTypes(TypeRegistry& types) {
    types.Add<IdleProgressionConfig, IdleProgressionConfigInfoBase, IdleProgressionUiElement,
              IdleProgressionUiController, CommonIdlerLevelInputController, CommonIdlerLevelAddMoneyController>();
}

} // namespace framework
