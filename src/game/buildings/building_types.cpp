/*
 * Adds the building classes to the type registry in two groups, the building's own parts and the
 * state with its screen.
 */
#include "game/buildings/building_types.h"

#include "engine/assets/type_registry.h"
#include "game/buildings/building_screen.h"

namespace game {

void RegisterBuildingTypes(TypeRegistry& types) {
    types.Add<Building, BuildingEntity, BuildingEntityProgressElement, RandomIdStateMachine, LocalLocationInfoImpl>();
    types.Add<BuildingGameStateEntity, BuildingScreen, BuildingProgressUiController>();
}

} // namespace game
