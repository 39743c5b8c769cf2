/*
 * Registers the idler example's screen and the component that starts the offline reward.
 */
#include "examples/idle/idle_example_types.h"

#include "engine/assets/type_registry.h"
#include "examples/idle/idler_example_screen.h"

namespace examples {

void RegisterIdleExampleTypes(engine::TypeRegistry& types) {
    types.Add<IdlerExampleScreen, OfflineRewardStarter>();
}

} // namespace examples
