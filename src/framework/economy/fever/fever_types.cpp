/*
 * Adds the fever settings, the meter components and the countdown views to the type registry in
 * one call.
 */
#include "framework/economy/fever/fever_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/fever/fever_mode_ui_element.h"

namespace framework {

void RegisterFeverTypes(TypeRegistry& types) {
    types.Add<FeverModeSettings, FeverModeUiElement, FeverModeScreenUiElement, FeverModeActivationUiNone,
              FeverModeActivationUiBar, FeverModeActivationUiTimeLeft>();
}

} // namespace framework
