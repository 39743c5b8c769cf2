/*
 * Places copies of the listed templates in a level, one for each record that has a template. Each
 * copy then takes its position, rotation and scale from its record.
 */
#include "framework/levels/common_level_child_loader.h"

namespace framework {

void ChildPrefabEntity::Load(const CommonChildPrefabInfo& info) {
    SceneObject& object = GetSceneObject();
    object.SetPosition(info.Position);
    object.SetRotation(info.Rotation);
    object.SetLocalScale(info.LocalScale);
}

void CommonLevelChildLoader::LoadPrefabsToLevel() {
    if (_isPrefabsLoaded)
        return;
    for (size_t i = 0; i < _childPrefabInfos.size(); ++i) {
        const CommonChildPrefabInfo& info = *_childPrefabInfos[i];
        // A missing template is logged by its index and skipped; a missing parent means the
        // loader's own object.
        if (info.Prefab)
            Instantiate(info.Prefab, info.Parent ? info.Parent : Ref(&GetSceneObject()))->Load(info);
        else
            LogWarning("<color=red>Prefab lose index:{0}</color>", i);
    }
    _isPrefabsLoaded = true;
}

} // namespace framework
