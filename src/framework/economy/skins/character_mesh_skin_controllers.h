// The appliers that change what a model's meshes draw: skinned meshes, rebound to the model's own bones by name, and
// plain meshes, whose look can also be copied onto another model.
#pragma once

#include "framework/economy/skins/character_skin_controllers.h"
#include "framework/scene_kit/rendering/skinned_mesh_renderer_utils.h"

namespace framework {

/// One slot's skinned renderer.
struct SkinContainerInfo {
    framework::SkinType SkinType = framework::SkinType::None;
    Ref<engine::SkinnedMeshRenderer> Renderer;

    void Apply(const RendererSkinElement& element, const BoneMap& bones) const;

    BOOST_DESCRIBE_CLASS(SkinContainerInfo, (), (SkinType, Renderer), (), ())
};

class CharacterSkinController : public CharacterSkinControllerBase {
public:
    const std::vector<SkinContainerInfo>& SkinContainers() const { return _skinContainers; }
    const Ref<SkinInfo>& CurrentSkinInfo() const { return _currentSkinInfo; }
    const BoneMap& AllBones();

    void Initialize() override;
    void SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther) override;
    void SwitchAllActivity(bool isActive) override;
    /// With `shouldDisableOther`, a slot that the look leaves out is hidden.
    void SetSkin(const std::vector<RendererSkinElement>& elements, bool shouldDisableOther);
    void SetSkin(const RendererSkinElement& element, bool shouldDisableOther);
    void RefreshSkin() { SetSkin(_currentSkinInfo, true); }

private:
    bool _shouldCalculateBonesOnInitialize = false;
    Required<SceneObject> _skeletonRoot;
    std::vector<Ref<SceneObject>> _ignoredBones;
    std::vector<SkinContainerInfo> _skinContainers;

    Ref<SkinInfo> _currentSkinInfo;
    std::optional<BoneMap> _allBones;

    BOOST_DESCRIBE_CLASS(CharacterSkinController, (CharacterSkinControllerBase), (), (),
                         (_shouldCalculateBonesOnInitialize, _skeletonRoot, _ignoredBones, _skinContainers))
};

struct MeshRendererSkinContainerInfo {
    framework::SkinType SkinType = framework::SkinType::None;
    Ref<engine::MeshRenderer> Renderer;
    Ref<engine::MeshFilter> Filter;

    BOOST_DESCRIBE_CLASS(MeshRendererSkinContainerInfo, (), (SkinType, Renderer, Filter), (), ())
};

class CharacterMeshRendererSkinController : public CharacterSkinControllerBase {
public:
    const std::vector<MeshRendererSkinContainerInfo>& SkinContainers() const { return _skinContainers; }

    void SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther) override;
    void SwitchAllActivity(bool isActive) override;
    void SetSkin(const std::vector<RendererSkinElement>& elements, bool shouldDisableOther);
    /// Both need the same number of containers, and at least one.
    void CopyTo(CharacterMeshRendererSkinController& other) const;
    void CopyTo(CharacterSkinController& other) const;

private:
    /// The containers of this applier that a target container of that index and slot copies from.
    template <class Apply>
    void CopyEach(size_t targetCount, auto slotOf, Apply apply) const;

    std::vector<MeshRendererSkinContainerInfo> _skinContainers;
    Ref<SkinInfo> _currentSkinInfo;

    BOOST_DESCRIBE_CLASS(CharacterMeshRendererSkinController, (CharacterSkinControllerBase), (), (), (_skinContainers))
};

} // namespace framework
