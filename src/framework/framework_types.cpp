#include "framework/framework_types.h"

#include "framework/player/player_types.h"
#include "framework/services/analytics/analytics_types.h"

namespace framework {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    RegisterPlayerTypes(types);
    RegisterAnalyticsTypes(types);
}

} // namespace framework
