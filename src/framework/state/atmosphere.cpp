/*
 * Writes ambient light and fog into the shared render settings, at once or as a timed fog blend.
 * All blends use the FogBlend service as their tween target, so a new request can find and end the
 * previous one.
 */
#include "framework/state/atmosphere.h"

#include "engine/tween/tweens.h"

namespace framework {

namespace {

/// The target of the running blend.
struct FogBlend : Object {};

} // namespace

void AmbientConfiguration::Apply() const {
    RenderSettings::Ambient& ambient = Service<RenderSettings>().ambient;
    ambient.mode = AmbientMode;
    if (AmbientMode == engine::AmbientMode::Skybox)
        ambient.intensity = AmbientIntensity;
    else
        ambient.skyColor = EnvironmentColor;
    if (AmbientMode == engine::AmbientMode::Trilight) {
        ambient.equatorColor = EquatorColor;
        ambient.groundColor = GroundColor;
    }
}

FogConfiguration RendererUtils::CurrentFogConfiguration() {
    const RenderSettings::Fog& fog = Service<RenderSettings>().fog;
    return {fog.isOn, fog.color, fog.mode, fog.density, fog.start, fog.end};
}

void RendererUtils::ApplyFog(const FogConfiguration& fog) {
    if (fog.IsFog)
        Service<RenderSettings>().fog = {true, fog.Color, fog.Mode, fog.Density, fog.Start, fog.End};
    else
        Service<RenderSettings>().fog.isOn = false;
}

void RendererUtils::ApplyFog(const FogConfiguration& fog, float time) {
    // Needed for an immediate change too, or the old blend would overwrite it on its next step.
    Tweens::Kill(&Service<FogBlend>());
    const FogConfiguration from = CurrentFogConfiguration();
    // The default time of -1 ends here, as does turning fog on or off.
    if (time <= 0 || from.IsFog != fog.IsFog)
        return ApplyFog(fog);
    // The mode changes with the first step, while the rest is interpolated: density from 0.02 to
    // 0.04 is 0.025 at t = 0.25.
    auto blend = [from, fog](float t) {
        ApplyFog({fog.IsFog, Lerp(from.Color, fog.Color, t), fog.Mode, Lerp(from.Density, fog.Density, t),
                  Lerp(from.Start, fog.Start, t), Lerp(from.End, fog.End, t)});
    };
    Tweens::FromTo(&Service<FogBlend>(), 0.0f, 1.0f, time, blend).SetEase(Ease::Linear).SetUnscaled();
}

} // namespace framework
