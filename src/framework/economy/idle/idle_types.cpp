/*
 * Puts the idle layer's config and its view classes into a type registry in one call.
 */
#include "framework/economy/idle/idle_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/idle/idle_controller.h"
#include "framework/economy/idle/idle_views.h"

namespace framework {

void RegisterIdleTypes(TypeRegistry& types) {
    types.Add<IdleConfig, IdlePopUp, IdleCardUi, IdleUi, IdleMainExampleUi>();
}

} // namespace framework
