/*
 * Copies a location's look into the render settings, one part for each flag set in the config. A
 * part whose flag is missing is left as it was, flags for other creation steps are ignored, and
 * All, being -1, has every bit set and applies all three.
 */
#include "framework/levels/common_create_level_info.h"

namespace framework {

void CommonLevelUtils::ApplyLocationSettings(const CommonLocationInfo& location, CommonLevelCreateConfig config) {
    if (HasFlag(config, CommonLevelCreateConfig::ApplyLocationSkybox))
        Service<RenderSettings>().skybox = location.SkyboxMaterial;
    if (HasFlag(config, CommonLevelCreateConfig::ApplyLocationEnvironmentColor)) {
        const AmbientConfiguration ambient{location.AmbientMode, location.EnvironmentColor, location.EquatorColor,
                                           location.GroundColor, location.AmbientIntensity};
        ambient.Apply();
    }
    if (HasFlag(config, CommonLevelCreateConfig::ApplyLocationFog))
        RendererUtils::Apply(location.FogConfiguration);
}

} // namespace framework
