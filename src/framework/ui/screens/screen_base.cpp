/*
 * Forwards the overlay's switch to its element, without showing or hiding the screen.
 */
#include "framework/ui/screens/screen_base.h"

#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

void FpsCounterScreen::SwitchActivity(bool isActive) {
    _switchableUiElement->SwitchActivity(isActive);
}

} // namespace framework
