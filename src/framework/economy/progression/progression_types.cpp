/*
 * Adds the progression settings and the level bar component to the type registry in a single call.
 */
#include "framework/economy/progression/progression_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/progression/common_progression_ui_controller.h"

namespace framework {

void RegisterProgressionTypes(TypeRegistry& types) {
    types.Add<CommonProgressionSettings, CommonProgressionUiController>();
}

} // namespace framework
