/*
 * Passes both joystick elements and the three concrete controllers to the given registry; the
 * controllers' common base is not among them.
 */
#include "framework/ui/joystick/joystick_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/joystick/common_input_ui_controller.h"

namespace framework {

void RegisterJoystickTypes(TypeRegistry& types) {
    types.Add<CommonInputUiElementBase, CommonInputUiElementDrag>();
    types.Add<CommonInputUiControllerFixed, CommonInputUiControllerFloating, CommonInputUiControllerFloatingFixed>();
}

} // namespace framework
