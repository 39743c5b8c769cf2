/*
 * Writes the description of a level into a parameter map under the shared keys.
 */
#include "framework/services/analytics/level_parameters.h"

#include "framework/services/analytics/analytics_keys.h"

namespace framework {

void AddLevelParameters(AnalyticsParameters& parameters, const CurrentLevelAnalyticsInfo& level) {
    namespace Keys = AnalyticsKeys::Levels::Parameters;
    // Assignment replaces an entry that already has one of these keys and leaves other entries
    // alone.
    parameters[Keys::Number] = level.LevelNumber;
    // A missing text is sent as an empty string, so the key is present either way.
    parameters[Keys::Level] = level.LevelName.value_or("");
    parameters[Keys::Count] = level.LevelCount;
    parameters[Keys::Diff] = level.LevelDiff.value_or("");
    parameters[Keys::Loop] = level.LevelLoop;
    parameters[Keys::Random] = level.LevelRandom;
    parameters[Keys::Type] = level.LevelType.value_or("");
    parameters[Keys::GameMode] = level.LevelGameMode.value_or("");
}

} // namespace framework
