// A light of the scene. Pictures are flat and unlit, so a light changes nothing on screen by itself: its light is
// baked into lightmaps. It keeps how it was baked, for those who read it.
#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class LightmapBakeType { Realtime = 4, Baked = 2, Mixed = 1 };
BOOST_DESCRIBE_ENUM(LightmapBakeType, Realtime, Baked, Mixed)

enum class MixedLightingMode { IndirectOnly = 0, Shadowmask = 2, Subtractive = 1 };
BOOST_DESCRIBE_ENUM(MixedLightingMode, IndirectOnly, Shadowmask, Subtractive)

struct LightBakingOutput {
    bool isBaked = false;
    LightmapBakeType lightmapBakeType = LightmapBakeType::Realtime;
    MixedLightingMode mixedLightingMode = MixedLightingMode::IndirectOnly;
    int probeOcclusionLightIndex = -1;
    int occlusionMaskChannel = -1;

    bool operator==(const LightBakingOutput&) const = default;
};

class Light : public Component {
public:
    Color GetColor() const { return _color; }
    float Intensity() const { return _intensity; }
    const LightBakingOutput& BakingOutput() const { return _bakingOutput; }
    void SetBakingOutput(const LightBakingOutput& output) { _bakingOutput = output; }

private:
    Color _color = Color::White();
    float _intensity = 1;
    LightBakingOutput _bakingOutput;

    BOOST_DESCRIBE_CLASS(Light, (Component), (), (), (_color, _intensity))
};

} // namespace engine
