#include "framework/scene_kit/rendering/skinned_mesh_renderer_fixer.h"

namespace framework {

namespace {

void CollectHierarchy(SceneObject& object, std::vector<Ref<SceneObject>>& all) {
    all.emplace_back(&object);
    for (const auto& child : object.ChildList())
        CollectHierarchy(*child, all);
}

} // namespace

const BoneMap& SkinnedMeshRendererFixer::AllBones() {
    if (!_allBones) {
        _allBones.emplace();
        if (_skeletonRoot) {
            std::vector<Ref<SceneObject>> hierarchy;
            CollectHierarchy(*_skeletonRoot, hierarchy);
            for (const Ref<SceneObject>& bone : hierarchy)
                if (std::ranges::find(_ignoredBones, bone) == _ignoredBones.end())
                    _allBones->try_emplace(bone->Name(), bone);
        }
    }
    return *_allBones;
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
    std::vector<Ref<SceneObject>> hierarchy;
    CollectHierarchy(*_skeletonRoot, hierarchy);
    std::vector<Ref<SceneObject>> bones;
    for (const Ref<SceneObject>& bone : _targetRenderer->Bones()) {
        Ref<SceneObject>& match = bones.emplace_back();
        if (bone.IsReadable())
            for (const Ref<SceneObject>& candidate : hierarchy)
                if (candidate->Name() == bone->Name())
                    match = candidate;
    }
    _targetRenderer->SetBones(std::move(bones));
}

} // namespace framework
