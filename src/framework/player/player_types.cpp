/*
 * Registers the statistics config and the neutral implementation that it holds by default.
 */
#include "framework/player/player_types.h"

#include "engine/assets/type_registry.h"
#include "framework/player/specific_statistics.h"

namespace framework {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<StatisticsConfig, DummyStatisticsConfigImpl>();
}

} // namespace framework
