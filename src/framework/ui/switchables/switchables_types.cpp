#include "framework/ui/switchables/switchables_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/switchables/menu_panels.h"
#include "framework/ui/switchables/state_switchable_controllers.h"

namespace framework {

void RegisterSwitchablesTypes(TypeRegistry& types) {
    types.Add<GameStateSwitchableUiElement, LevelStateSwitchableUiElement>();
    types.Add<GameStateSwitchableController, LevelStateSwitchableController>();
    types.Add<ChangeGameStateButton, MenuPanelButton, MenuPanelPopupBase>();
}

} // namespace framework
