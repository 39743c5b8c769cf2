/*
 * Enters the advertisement controller and the fold-out settings panel in the type registry, so
 * both are registered by one call.
 */
#include "framework/shell/widgets/shell_widget_types.h"

#include "engine/assets/type_registry.h"
#include "framework/shell/widgets/advertisement_available_ui_controller.h"
#include "framework/shell/widgets/animated_settings_component.h"

namespace framework {

void RegisterShellWidgetTypes(TypeRegistry& types) {
    types.Add<AdvertisementAvailableUiController, AnimatedSettingsComponent>();
}

} // namespace framework
