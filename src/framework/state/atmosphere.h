// Fog and ambient light, as content states them.
#pragma once

#include "engine/render/render_settings.h"
#include "framework/framework.h"

namespace framework {

struct FogConfiguration {
    bool IsFog = false;
    engine::Color Color;
    FogMode Mode = FogMode::Linear;
    float Density = 0, Start = 0, End = 0;

    BOOST_DESCRIBE_CLASS(FogConfiguration, (), (IsFog, Color, Mode, Density, Start, End), (), ())
};

class FogConfigurationConfig : public Asset {
public:
    const FogConfiguration& Configuration() const { return _configuration; }

private:
    FogConfiguration _configuration;

    BOOST_DESCRIBE_CLASS(FogConfigurationConfig, (Asset), (), (), (_configuration))
};

struct AmbientConfiguration {
    engine::AmbientMode AmbientMode = engine::AmbientMode::Flat;
    Color EnvironmentColor, EquatorColor, GroundColor;
    float AmbientIntensity = 1;

    /// Sets the mode, and the values that the mode uses.
    void Apply() const;

    BOOST_DESCRIBE_CLASS(AmbientConfiguration, (),
                         (AmbientMode, EnvironmentColor, EquatorColor, GroundColor, AmbientIntensity), (), ())
};

namespace RendererUtils {

FogConfiguration CurrentFogConfiguration();
/// Switching the fog off leaves its other values as they were.
void ApplyFog(const FogConfiguration& fog);
/// Blends over `time` seconds of real time, unless the fog is switched on or off. It ends a running blend where it is.
void ApplyFog(const FogConfiguration& fog, float time);

inline void Apply(const FogConfiguration& fog, float time = -1) {
    ApplyFog(fog, time);
}
inline void Apply(const FogConfigurationConfig& fog, float time = -1) {
    ApplyFog(fog.Configuration(), time);
}

} // namespace RendererUtils

} // namespace framework
