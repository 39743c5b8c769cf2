// The example screens of the widgets that follow states, world objects and a joystick, and the popup of menu panels.
#pragma once

#include "examples/examples.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/switchables/menu_panels.h"

namespace examples {

class LevelStatesExampleScreen : public MonetizationBaseScreen {
    BOOST_DESCRIBE_CLASS(LevelStatesExampleScreen, (MonetizationBaseScreen), (), (), ())
};

class MarkersExampleScreen : public MonetizationBaseScreen {
    BOOST_DESCRIBE_CLASS(MarkersExampleScreen, (MonetizationBaseScreen), (), (), ())
};

class JoystickExampleScreen : public MonetizationBaseScreen {
    BOOST_DESCRIBE_CLASS(JoystickExampleScreen, (MonetizationBaseScreen), (), (), ())
};

class ExampleMenuPanelPopup : public MenuPanelPopupBase {
    BOOST_DESCRIBE_CLASS(ExampleMenuPanelPopup, (MenuPanelPopupBase), (), (), ())
};

} // namespace examples
