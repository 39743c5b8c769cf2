/*
 * Adds the band settings and the two concrete meters to the registry; their shared controller base
 * is abstract and is not listed.
 */
#include "framework/economy/timing/timing_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/timing/successful_action_ui_controller.h"

namespace framework {

void RegisterTimingTypes(TypeRegistry& types) {
    types.Add<SuccessfulActionSettings, AnchoredPositionSuccessfulActionUiController,
              RotationSuccessfulActionUiController>();
}

} // namespace framework
