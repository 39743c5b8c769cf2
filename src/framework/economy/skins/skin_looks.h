// The looks that a skin carries, and the slots of a body that their elements are keyed by.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "framework/economy/skins/skin_interfaces.h"

namespace framework {

/// A slot of a body. The numbers are authored.
enum class SkinType {
    None = 0,
    FullBody = 1,
    Hat = 2,
    Eyes = 3,
    Mouth = 4,
    Torso = 5,
    Arms = 6,
    Legs = 7,
    Gloves = 8,
    Cape = 9,
    Face = 10,
    Kit = 11,
    GloveRight = 12,
    GloveLeft = 13,
    UpArmR = 14,
    LowArmR = 15,
    HandR = 16,
    UpArmL = 17,
    LowArmL = 18,
    HandL = 19,
    Head = 20,
    Chest = 21,
    Pelvis = 22,
    UpLegR = 23,
    LowLegR = 24,
    FootR = 25,
    UpLegL = 26,
    LowLegL = 27,
    FootL = 28,
    Cloak = 29,
    BodyKit = 30,
    RootKit = 31,
};
BOOST_DESCRIBE_ENUM(SkinType, None, FullBody, Hat, Eyes, Mouth, Torso, Arms, Legs, Gloves, Cape, Face, Kit, GloveRight,
                    GloveLeft, UpArmR, LowArmR, HandR, UpArmL, LowArmL, HandL, Head, Chest, Pelvis, UpLegR, LowLegR,
                    FootR, UpLegL, LowLegL, FootL, Cloak, BodyKit, RootKit)

/// What one slot's renderer draws.
struct RendererSkinElement {
    framework::SkinType Type = framework::SkinType::None;
    /// Each may be empty, and leaves the renderer's own then.
    Ref<engine::Mesh> Mesh;
    std::vector<Ref<MeshMaterial>> Materials;
    /// A skinned mesh whose bone names the slot's renderer takes over.
    Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
    /// Hides the slot's renderer.
    bool ShouldDisableRenderer = false;

    BOOST_DESCRIBE_CLASS(RendererSkinElement, (), (Type, Mesh, Materials, SkinnedMeshRenderer, ShouldDisableRenderer),
                         (), ())
};

class RendererSkinInfo : public SkinInfo {
public:
    std::vector<RendererSkinElement> SkinElements;

    BOOST_DESCRIBE_CLASS(RendererSkinInfo, (SkinInfo), (SkinElements), (), ())
};

/// An object put at each of a slot's attachment points.
struct ObjectSkinElement {
    framework::SkinType Type = framework::SkinType::None;
    Ref<SceneObject> SkinPrefab;

    BOOST_DESCRIBE_CLASS(ObjectSkinElement, (), (Type, SkinPrefab), (), ())
};

class ObjectSkinInfo : public SkinInfo {
public:
    std::vector<ObjectSkinElement> SkinElements;

    BOOST_DESCRIBE_CLASS(ObjectSkinInfo, (SkinInfo), (SkinElements), (), ())
};

/// A single-mesh look.
struct MeshRendererSkinInfo {
    Ref<engine::Mesh> Mesh;
    std::vector<Ref<MeshMaterial>> Materials;

    /// Fills only what this record lacks from `skinInfo`.
    void TrySet(const MeshRendererSkinInfo& skinInfo, bool& isApplied) {
        isApplied = false;
        if (Materials.empty()) {
            Materials = skinInfo.Materials;
            isApplied = true;
        }
        if (!Mesh) {
            Mesh = skinInfo.Mesh;
            isApplied = true;
        }
    }

    BOOST_DESCRIBE_CLASS(MeshRendererSkinInfo, (), (Mesh, Materials), (), ())
};

struct MeshRendererVisualInfo {
    Ref<engine::MeshFilter> MeshFilter;
    Ref<engine::MeshRenderer> MeshRenderer;

    void Apply(const MeshRendererSkinInfo& skinInfo) const {
        MeshFilter->SetSharedMesh(skinInfo.Mesh);
        MeshRenderer->SetMaterials(skinInfo.Materials);
    }

    BOOST_DESCRIBE_CLASS(MeshRendererVisualInfo, (), (MeshFilter, MeshRenderer), (), ())
};

} // namespace framework
