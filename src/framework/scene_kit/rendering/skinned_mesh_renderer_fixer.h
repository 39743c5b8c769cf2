// Rebinds a skinned mesh to the skeleton below a root, by the names of the bones of a mesh that is bound already.
#pragma once

#include <optional>

#include "framework/scene_kit/rendering/skinned_mesh_renderer_utils.h"

namespace framework {

class SkinnedMeshRendererFixer : public Component {
public:
    /// The skeleton's bones by name, less the ignored ones, worked out on first use and kept.
    const BoneMap& AllBones();

    /// Gives the target the skeleton's bones that bear the names of the origin's, and the origin's bounds; the
    /// skeleton's root becomes the target's root bone.
    void Fix();
    void FixBounds();
    /// Gives each of the target's bones the skeleton's bone of the same name, the last in hierarchy order where
    /// several share it; a bone without one becomes empty.
    void ReplaceRootBone();

    /// An empty target is the skinned renderer on the same object; with an origin, the target takes its mesh.
    void WhenLoaded() override;

private:
    Ref<SceneObject> _skeletonRoot;
    Ref<SkinnedMeshRenderer> _targetRenderer;
    Ref<SkinnedMeshRenderer> _originRenderer;
    std::vector<Ref<SceneObject>> _ignoredBones;

    std::optional<BoneMap> _allBones;

    BOOST_DESCRIBE_CLASS(SkinnedMeshRendererFixer, (Component), (), (),
                         (_skeletonRoot, _targetRenderer, _originRenderer, _ignoredBones))
};

} // namespace framework
