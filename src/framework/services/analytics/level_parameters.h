#pragma once

#include "engine/platform/analytics_services.h"
#include "framework/state/level_source.h"

namespace framework {

/// Appends the eight parameters by which every event names a level.
void AddLevelParameters(AnalyticsParameters& parameters, const CurrentLevelAnalyticsInfo& level);

} // namespace framework
