/*
 * Enters the tutorial's config, popup, hint root and inverted image into the type registry in one
 * call.
 */
#include "framework/ui/tutorial/tutorial_types.h"

#include "engine/assets/type_registry.h"
#include "framework/scene_kit/movers.h"
#include "framework/ui/tutorial/common_tutorial_mask_popup.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<CommonTutorialConfig, CommonTutorialMaskPopup, CommonTutorialUiElement, InvertedMaskImage>();
}

} // namespace framework
