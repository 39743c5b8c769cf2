// Rebinding skinned meshes to the bones of another skeleton by bone name.
#pragma once

#include <map>

#include "engine/render/mesh_renderer.h"
#include "framework/scene_kit/layer_utills.h"

namespace framework {

/// Bones by name.
using BoneMap = std::map<std::string, Ref<SceneObject>, std::less<>>;

namespace SkinnedMeshRendererUtils {

/// The root and all its active descendants, depth first, less the ignored ones; of bones that share a name, the
/// first wins.
BoneMap GetBones(const SceneObject& skeletonRoot, const std::vector<Ref<SceneObject>>& ignoredBones = {});
/// Gives the target the bones of `allBones` that bear the names of the origin's bones, in the origin's order. A name
/// that `allBones` lacks is left out, so such a target no longer fits its mesh. Then copies the local bounds.
void ReplaceBones(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin, const BoneMap& allBones);
void ReplaceBounds(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin);
using framework::GetMaxSize;

} // namespace SkinnedMeshRendererUtils

} // namespace framework
