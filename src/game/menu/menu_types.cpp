/*
 * Adds the menu's state, screen, controller and button classes to the type registry that the
 * caller passes in.
 */
#include "game/menu/menu_types.h"

#include "engine/assets/type_registry.h"
#include "game/menu/menu_button_panel.h"
#include "game/menu/menu_screen.h"

namespace game {

void RegisterMenuTypes(TypeRegistry& types) {
    types.Add<MenuGameStateEntity, MenuBuildingController, MenuScreen, LocalSettingsPopup>();
    types.Add<StartButtonMenuUiController, MenuSideButton, MenuSideButtonUiController,
              BuildingDescriptionMenuUiController>();
    // MenuStateButton holds its part through the base MenuStateButtonImpl, so the concrete
    // DummyMenuButtonImpl is listed itself.
    types.Add<MenuButtonPanel, MenuButtonPanelActiveBackgroundElement, MenuStateButton, DummyMenuButtonImpl>();
}

} // namespace game
