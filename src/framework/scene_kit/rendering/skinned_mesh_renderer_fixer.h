// Rebinds a skinned mesh to another skeleton by the names of its bones.
#pragma once

#include <map>

#include "framework/framework.h"

namespace framework {

class SkinnedMeshRendererFixer : public Component {
public:
    /// The bones of the skeleton by name, made at the first call: the root and all below it, less the ignored ones;
    /// of two bones with one name, the first in the hierarchy.
    const std::map<std::string, Ref<SceneObject>, std::less<>>& AllBones();

private:
    Ref<SceneObject> _skeletonRoot;
    std::vector<Ref<SceneObject>> _ignoredBones;
    std::optional<std::map<std::string, Ref<SceneObject>, std::less<>>> _allBones;

    BOOST_DESCRIBE_CLASS(SkinnedMeshRendererFixer, (Component), (), (), (_skeletonRoot, _ignoredBones))
};

} // namespace framework
