// The baked light of an object template: its lightmaps, where each drawable lies on them, and how its lights were
// baked. Placed in a scene, it adds its lightmaps to the scene's table and points the drawables at them.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/light.h"
#include "engine/render/lightmaps.h"
#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

class PrefabLightmapBakeData : public Component {
public:
    /// Where the bake tool keeps what it made, by the template's name.
    static constexpr const char* DefaultPath = "Assets/ScriptableObjects/LightBake/{0}/";

    struct RendererInfo {
        Ref<Drawable> renderer;
        /// Into the template's own list of lightmaps.
        int lightmapIndex = 0;
        Vector4 lightmapOffsetScale{1, 1, 0, 0};

        BOOST_DESCRIBE_CLASS(RendererInfo, (), (renderer, lightmapIndex, lightmapOffsetScale), (), ())
    };

    struct LightInfo {
        Ref<Light> light;
        int lightmapBaketype = 0;
        int mixedLightingMode = 0;

        BOOST_DESCRIBE_CLASS(LightInfo, (), (light, lightmapBaketype, mixedLightingMode), (), ())
    };

    struct PrefabLightmapDataInfo {
        int LightmapIndex = 0;
        Ref<Sprite> Lightmap;
        Ref<Sprite> LightmapDir;
        Ref<Sprite> ShadowMask;

        BOOST_DESCRIBE_CLASS(PrefabLightmapDataInfo, (), (LightmapIndex, Lightmap, LightmapDir, ShadowMask), (), ())
    };

    /// Merges the lightmaps into the scene's table, reusing those already there, and points the drawables and lights
    /// at them.
    void Initialize();

    void Validate() const;

private:
    std::string _generatePath;
    std::vector<RendererInfo> _rendererInfos;
    std::vector<LightInfo> _lightInfos;
    std::vector<PrefabLightmapDataInfo> _lightmapDatas;

    BOOST_DESCRIBE_CLASS(PrefabLightmapBakeData, (Component), (), (),
                         (_generatePath, _rendererInfos, _lightInfos, _lightmapDatas))
};

void RegisterLightmapTypes(TypeRegistry& types);

} // namespace framework
