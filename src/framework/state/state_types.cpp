/*
 * Adds the state and time types to the registry it is given, in one call, so the caller needs none
 * of their headers.
 */
#include "framework/state/state_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/state/atmosphere.h"
#include "framework/state/game_container.h"
#include "framework/state/time_manager.h"

namespace framework {

void RegisterStateTypes(TypeRegistry& types) {
    types.Add<GameStateManager, GameContainer, FogConfigurationConfig, TimeScaleHandler, RigidbodyTimeScaleHandler>();
}

} // namespace framework
