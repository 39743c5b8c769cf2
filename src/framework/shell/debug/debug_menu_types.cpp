/*
 * Registers the types of the debug menu with the type registry: the frame rate components, the
 * rows with their container, and the menu with its builder.
 */
#include "framework/shell/debug/debug_menu_types.h"

#include "engine/assets/type_registry.h"
#include "framework/shell/debug/fps_counter.h"
#include "framework/shell/debug/marketing_manager.h"

namespace framework {

void RegisterDebugMenuTypes(TypeRegistry& types) {
    types.Add<FpsCounterManager, FpsCounterText, FpsTracker>();
    types.Add<FieldUiElement, EnumUiElement, LabelUiElement, ToggleUiElement, UiElementsContainer>();
    types.Add<MarketingManager, MarketingMenuElement, MarketingSettingsElement, MarketingBuilder>();
}

} // namespace framework
