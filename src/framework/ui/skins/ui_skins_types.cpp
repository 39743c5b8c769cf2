/*
 * Enters the classes of both skin progress bars, their settings, completion variants and popup, in
 * the type registry it is given; a new class that has to be found there must be added to one of
 * the calls.
 */
#include "framework/ui/skins/ui_skins_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/skins/animated_skin_progress_control_element.h"
#include "framework/ui/skins/common_progress_skin_screen.h"
#include "framework/ui/skins/progress_skin_ui_controller.h"
#include "framework/ui/skins/progress_skin_ui_tween.h"

namespace framework {

void RegisterUiSkinTypes(TypeRegistry& types) {
    types.Add<ProgressSkinSettings, ProgressSkinUiController, CommonProgressSkinScreen,
              AnimatedSkinProgressControlElement>();
    types.Add<ProgressSkinUiTweenController, ProgressSkinUiTweenSettings, ProgressSkinUiTweenImplementation,
              ProgressSkinUiImplementationWithButtons, ProgressSkinUiImplementationWithScreen>();
}

} // namespace framework
