/*
 * Moves a pose between two skeletons by bone name and can bake a root's scale into bone positions.
 * Both operations work on the flat, parent-first list from HierarchyOf, which the skinned mesh
 * fixer uses too.
 */
#include "framework/scene_kit/rendering/ragdoll_skeleton_converter.h"

namespace framework {

namespace {

void Collect(SceneObject& object, std::vector<Ref<SceneObject>>& found) {
    found.emplace_back(&object);
    for (const auto& child : object.ChildList())
        Collect(*child, found);
}

} // namespace

std::vector<Ref<SceneObject>> HierarchyOf(SceneObject& root) {
    std::vector<Ref<SceneObject>> found;
    Collect(root, found);
    return found;
}

void RagdollSkeletonConverter::ChangeRig() {
    if (!_fromRagdollRoot || !_toRagdollRoot)
        return;
    const std::vector<Ref<SceneObject>> targets = HierarchyOf(*_toRagdollRoot);
    // With source "Arm" and target "LeftArm", only ContainsInTo matches; with the two names
    // swapped, only ContainsInFrom does.
    auto matches = [this](const std::string& source, const std::string& target) {
        switch (_checkType) {
        case CheckType::Equals:
            return source == target;
        case CheckType::ContainsInTo:
            return target.find(source) != std::string::npos;
        case CheckType::ContainsInFrom:
            return source.find(target) != std::string::npos;
        }
        return false;
    };
    for (const Ref<SceneObject>& source : HierarchyOf(*_fromRagdollRoot)) {
        // The first match in hierarchy order wins, so with the looser checks several sources can
        // land on one target, and the last of them sets its pose. Names are read afresh for each
        // source, so a bone renamed earlier in the loop is compared under its new name.
        const auto target = std::ranges::find_if(
            targets, [&](const Ref<SceneObject>& bone) { return matches(source->Name(), bone->Name()); });
        if (target == targets.end())
            continue;
        SceneObject& bone = **target;
        // Local values are copied, so each bone is posed relative to its own parent and the
        // target's hierarchy stays as it is.
        bone.SetLocalPosition(source->LocalPosition());
        bone.SetLocalRotation(source->LocalRotation());
        bone.SetLocalScale(source->LocalScale());
        if (_shouldRename)
            bone.SetName(source->Name());
    }
}

void RagdollSkeletonConverter::FixScale() {
    if (!_toRagdollRoot)
        return;
    // Read before the root is reset to 1. Only x is used, which presumes a uniform scale: with 2,
    // a bone at local y 0.5 moves to 1, where the scaled root used to show it.
    const float scale = _toRagdollRoot->LocalScale().x;
    _toRagdollRoot->SetLocalScale(Vector3(1));
    for (const Ref<SceneObject>& bone : HierarchyOf(*_toRagdollRoot))
        bone->SetLocalPosition(bone->LocalPosition() * scale);
}

} // namespace framework
