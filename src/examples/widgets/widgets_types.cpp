/*
 * Adds the widget examples' types to a type registry in one call: the demo level and its
 * connector, the components that drive it, the screens and the popup.
 */
#include "examples/widgets/widgets_types.h"

#include "engine/assets/type_registry.h"
#include "examples/widgets/widgets_demo.h"
#include "examples/widgets/widgets_demo_level.h"
#include "examples/widgets/widgets_example_screens.h"

namespace examples {

void RegisterWidgetsExampleTypes(TypeRegistry& types) {
    types.Add<DemoObjectsConnector, WidgetsDemoLevel>();
    types.Add<DemoLevelDriver, LevelStatesDemo, SendAwayDemo, JoystickDemo>();
    types.Add<LevelStatesExampleScreen, MarkersExampleScreen, JoystickExampleScreen, ExampleMenuPanelPopup>();
}

} // namespace examples
