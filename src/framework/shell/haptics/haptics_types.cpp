/*
 * Adds the vibration pattern asset and the two test panels to the type registry.
 */
#include "framework/shell/haptics/haptics_types.h"

#include "engine/assets/type_registry.h"
#include "framework/shell/haptics/taptic_test_screens.h"

namespace framework {

void RegisterHapticsTypes(TypeRegistry& types) {
    types.Add<ComplexTapticInfo, TapticDemoScreen, TapticComposerScreen>();
}

} // namespace framework
