/*
 * Points a skinned renderer at the bones of another skeleton by name. Fix follows the bone list of
 * the origin renderer through the cached map from AllBones, while ReplaceRootBone follows the
 * target's own list and searches the hierarchy anew. WhenLoaded gives the target the origin's
 * mesh, which the bones set by Fix are meant to go with.
 */
#include "framework/scene_kit/rendering/skinned_mesh_renderer_fixer.h"

#include "framework/scene_kit/rendering/ragdoll_skeleton_converter.h"

namespace framework {

const BoneMap& SkinnedMeshRendererFixer::AllBones() {
    // Built once: bones added, renamed or ignored after the first call don't show up in the map.
    if (!_allBones) {
        _allBones.emplace();
        if (_skeletonRoot) {
            // An ignored bone is left out alone; its children are still listed. Of bones that
            // share a name, the first in hierarchy order is kept.
            for (const Ref<SceneObject>& bone : HierarchyOf(*_skeletonRoot))
                if (std::ranges::find(_ignoredBones, bone) == _ignoredBones.end())
                    _allBones->try_emplace(bone->Name(), bone);
        }
    }
    return *_allBones;
}

void SkinnedMeshRendererFixer::WhenLoaded() {
    if (_targetRenderer.IsEmpty())
        _targetRenderer = GetComponent<SkinnedMeshRenderer>();
    if (_targetRenderer && _originRenderer)
        _targetRenderer->SetSharedMesh(_originRenderer->SharedMesh());
}

void SkinnedMeshRendererFixer::Fix() {
    if (!_targetRenderer || !_originRenderer)
        return;
    SkinnedMeshRendererUtils::ReplaceBones(*_targetRenderer, *_originRenderer, AllBones());
    if (_targetRenderer->RootBone() != _skeletonRoot)
        _targetRenderer->SetRootBone(_skeletonRoot);
}

void SkinnedMeshRendererFixer::FixBounds() {
    if (_targetRenderer && _originRenderer)
        SkinnedMeshRendererUtils::ReplaceBounds(*_targetRenderer, *_originRenderer);
}

void SkinnedMeshRendererFixer::ReplaceRootBone() {
    if (!_targetRenderer || !_skeletonRoot)
        return;
    const std::vector<Ref<SceneObject>> hierarchy = HierarchyOf(*_skeletonRoot);
    std::vector<Ref<SceneObject>> bones;
    for (const Ref<SceneObject>& bone : _targetRenderer->Bones()) {
        // The slot is added before the search, so the new list has the same length and order as
        // the old one even where no bone matches. Skin weights refer to bones by position, so a
        // dropped slot would shift all that follow.
        Ref<SceneObject>& match = bones.emplace_back();
        if (bone.IsReadable())
            for (const Ref<SceneObject>& candidate : hierarchy)
                if (candidate->Name() == bone->Name())
                    match = candidate;
    }
    _targetRenderer->SetBones(std::move(bones));
}

} // namespace framework
