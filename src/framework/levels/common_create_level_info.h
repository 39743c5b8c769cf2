// A request to create a level.
#pragma once

#include "framework/levels/common_location_info.h"

namespace framework {

/// The steps of a creation.
enum class CommonLevelCreateConfig {
    None = 0,
    DestroyOldLevel = 1,
    CreateNewLevel = 2,
    ApplyLocationSkybox = 4,
    ApplyLocationEnvironmentColor = 8,
    ApplyLocationFog = 16,
    InitializeLevel = 32,
    ApplyCameraColor = 64,
    All = -1
};
void EnableFlags(CommonLevelCreateConfig);

struct CommonCreateLevelInfo {
    /// The player's current ones when left empty.
    std::shared_ptr<CommonLocationInfo> LocationInfo;
    std::shared_ptr<CommonLevelInfo> LevelInfo;
    CommonLevelCreateConfig Config = CommonLevelCreateConfig::All;
    /// Winning a replay does not move the player on.
    bool IsLevelReplay = false;
    bool ShouldLoadAsync = false;
    /// For the caller's own use.
    Task LoadingTask;

    static CommonCreateLevelInfo Default() { return {}; }
};

namespace CommonLevelUtils {

/// Applies the skybox, light and fog of the location, as far as `config` asks for them.
void ApplyLocationSettings(const CommonLocationInfo& location, CommonLevelCreateConfig config);

} // namespace CommonLevelUtils

} // namespace framework
