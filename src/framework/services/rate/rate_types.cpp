/*
 * Adds the rate config, the popup and its star element to the type registry in one call.
 */
#include "framework/services/rate/rate_types.h"

#include "engine/assets/type_registry.h"
#include "framework/services/rate/rate_manager.h"
#include "framework/services/rate/rate_popup.h"

namespace framework {

void RegisterRateTypes(TypeRegistry& types) {
    types.Add<RateManagerConfig, RatePopup, RateStarUiElement>();
}

} // namespace framework
