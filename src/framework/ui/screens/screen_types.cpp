/*
 * Adds the classes of the screen system to the type registry in three groups: the manager with
 * screens and the component caller, popups, and control elements. UiBlocker and
 * CommonNoNetworkPopup are listed separately though they add nothing to PopupBase.
 */
#include "framework/ui/screens/screen_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/screens/screen_component_caller.h"
#include "framework/ui/screens/screen_control_elements.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/screens/transition_popups.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<ScreensManager, ScreenBase, FpsCounterScreen, ScreenComponentCallerBehaviour>();
    types.Add<PopupBase, UiBlocker, CommonNoNetworkPopup, AnimationTransitionPopup, DynamicTransitionPopup>();
    types.Add<ScreenControlElementBase, AnimatedScreenControlElement, TweenScaleScreenControlElement>();
}

} // namespace framework
