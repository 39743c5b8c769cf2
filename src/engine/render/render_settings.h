// The scene's lighting and atmosphere, reached as `Service<RenderSettings>()`. Pictures are flat and unlit, so these
// are kept for those who set and read them, and change nothing on screen.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/render/material.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
BOOST_DESCRIBE_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3 };
BOOST_DESCRIBE_ENUM(AmbientMode, Skybox, Trilight, Flat)

struct RenderSettings {
    struct Fog {
        bool isOn = false;
        Color color;
        FogMode mode = FogMode::Linear;
        float density = 0, start = 0, end = 0;
    };

    struct Ambient {
        AmbientMode mode = AmbientMode::Flat;
        /// Also the one colour of the flat mode.
        Color skyColor;
        Color equatorColor, groundColor;
        float intensity = 1;
    };

    Fog fog;
    Ambient ambient;
    std::optional<Material> skybox;
    int qualityLevel = 0;
    Ref<Object> pipeline;
    /// Values offered to every shader, by name.
    std::map<std::string, Vector4, std::less<>> globalVectors;
};

} // namespace engine
