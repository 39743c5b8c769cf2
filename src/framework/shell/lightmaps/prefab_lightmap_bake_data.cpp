/*
 * Puts a template's baked lightmaps into the scene's table and points its drawables and lights at
 * them. Initialize works on a copy of the table: it finds or adds a slot for each lightmap,
 * translates the drawables' indices through those slots, and hands the table back at the end.
 * Validate checks that the indices fit the template's own list, on which that translation relies.
 */
#include "framework/shell/lightmaps/prefab_lightmap_bake_data.h"

#include "engine/assets/node.h"
#include "engine/assets/type_registry.h"

namespace framework {

void PrefabLightmapBakeData::Validate() const {
    for (const RendererInfo& info : _rendererInfos)
        if (info.lightmapIndex < 0 || info.lightmapIndex >= static_cast<int>(_lightmapDatas.size()))
            throw ContentError(fmt::format("the lightmap index {} is not one of the {} baked lightmaps",
                                           info.lightmapIndex, _lightmapDatas.size()));
}

void PrefabLightmapBakeData::Initialize() {
    if (_rendererInfos.empty())
        return;
    Lightmaps& lightmaps = Service<Lightmaps>();
    std::vector<LightmapData> table = lightmaps.Table();
    // Only entries that were there at the start are searched, not those added by the loop below.
    const int known = static_cast<int>(table.size());
    std::vector<int> slots;
    bool isEveryDirectional = true;
    for (const PrefabLightmapDataInfo& data : _lightmapDatas) {
        int slot = -1;
        for (int i = 0; i < known; ++i)
            if (table[i].lightmapColor == data.Lightmap)
                slot = i;
        if (slot < 0) {
            slot = static_cast<int>(table.size());
            table.push_back({data.Lightmap, data.LightmapDir, data.ShadowMask});
        }
        // Slots follow the order of the template's list. With three entries in the table and two
        // new lightmaps they are 3 and 4, so a drawable with index 1 gets 4.
        slots.push_back(slot);
        isEveryDirectional = isEveryDirectional && data.LightmapDir;
    }
    // A single lightmap without a LightmapDir is enough for the non-directional mode.
    lightmaps.SetMode(isEveryDirectional ? LightmapsMode::CombinedDirectional : LightmapsMode::NonDirectional);

    for (const RendererInfo& info : _rendererInfos) {
        if (!info.renderer)
            continue;
        info.renderer->SetLightmapIndex(slots.at(info.lightmapIndex));
        info.renderer->SetLightmapScaleOffset(info.lightmapOffsetScale);
    }
    for (const LightInfo& info : _lightInfos)
        if (info.light)
            info.light->SetBakingOutput({true, static_cast<LightmapBakeType>(info.lightmapBaketype),
                                         static_cast<MixedLightingMode>(info.mixedLightingMode), 0, 0});
    lightmaps.SetTable(std::move(table));
}

void RegisterLightmapTypes(TypeRegistry& types) {
    types.Add<PrefabLightmapBakeData>();
}

} // namespace framework
