/*
 * Collects a skeleton's bones by name and uses such a map to rebind one skinned renderer after the
 * bone list of another. ReplaceBones finishes with ReplaceBounds, so the bounds come from the same
 * origin as the bone order.
 */
#include "framework/scene_kit/rendering/skinned_mesh_renderer_utils.h"

namespace framework {

namespace {

// An inactive child is skipped with its whole subtree, but an ignored bone only loses its own
// entry and its children are still visited. The root's own active state isn't checked.
void CollectBones(const SceneObject& bone, const std::vector<Ref<SceneObject>>& ignoredBones, BoneMap& bones) {
    // The cast is needed because the map holds references through which bones can be changed,
    // while the walk is over const objects.
    if (std::ranges::none_of(ignoredBones, [&](const Ref<SceneObject>& ignored) { return ignored == &bone; }))
        bones.try_emplace(bone.Name(), const_cast<SceneObject*>(&bone));
    for (const auto& child : bone.ChildList())
        if (child->IsActiveSelf())
            CollectBones(*child, ignoredBones, bones);
}

} // namespace

BoneMap SkinnedMeshRendererUtils::GetBones(const SceneObject& skeletonRoot,
                                           const std::vector<Ref<SceneObject>>& ignoredBones) {
    BoneMap bones;
    CollectBones(skeletonRoot, ignoredBones, bones);
    return bones;
}

void SkinnedMeshRendererUtils::ReplaceBones(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin,
                                            const BoneMap& allBones) {
    std::vector<Ref<SceneObject>> bones;
    bones.reserve(origin.Bones().size());
    for (const Ref<SceneObject>& bone : origin.Bones()) {
        // An unreadable origin bone has no name to look up, so it gets no place in the list.
        if (!bone.IsReadable())
            continue;
        if (const auto found = allBones.find(bone->Name()); found != allBones.end())
            bones.push_back(found->second);
    }
    target.SetBones(std::move(bones));
    ReplaceBounds(target, origin);
}

void SkinnedMeshRendererUtils::ReplaceBounds(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin) {
    target.SetLocalBounds(origin.LocalBounds());
}

} // namespace framework
