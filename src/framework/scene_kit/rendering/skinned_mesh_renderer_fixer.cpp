#include "framework/scene_kit/rendering/skinned_mesh_renderer_fixer.h"

#include "framework/scene_kit/rendering/ragdoll_skeleton_converter.h"

namespace framework {

const std::map<std::string, Ref<SceneObject>, std::less<>>& SkinnedMeshRendererFixer::AllBones() {
    if (!_allBones) {
        _allBones.emplace();
        if (_skeletonRoot)
            for (const Ref<SceneObject>& bone : HierarchyOf(*_skeletonRoot))
                if (std::ranges::find(_ignoredBones, bone) == _ignoredBones.end())
                    _allBones->try_emplace(bone->Name(), bone);
    }
    return *_allBones;
}

} // namespace framework
