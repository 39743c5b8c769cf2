// Meshes in the world: the materials that they are drawn with, and the renderers that draw them. A renderer is drawn
// as indexed triangles in the same lists, and sorted in the same way, as sprites.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

/// What renderers share: the picture that a mesh's UVs point into (none gives a flat colour), and a tint.
class MeshMaterial : public Asset {
public:
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    Ref<Sprite> _sprite;
    Color _color = Color::White();

    BOOST_DESCRIBE_CLASS(MeshMaterial, (Asset), (), (), (_sprite, _color))
};

/// Holds the mesh that a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    const Ref<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    Ref<Mesh> _mesh;

    BOOST_DESCRIBE_CLASS(MeshFilter, (Component), (), (), (_mesh))
};

/// What both mesh renderers share: one material for each submesh. A submesh without one is not drawn.
class MeshRendererBase : public Drawable {
public:
    const std::vector<Ref<MeshMaterial>>& Materials() const { return _materials; }
    /// The list may be shared with other renderers; copies that this renderer owned and that the new list leaves out
    /// are let go.
    void SetMaterials(std::vector<Ref<MeshMaterial>> materials);
    /// Makes these copies this renderer's materials, and keeps them for as long as it draws with them.
    void SetOwnMaterials(std::vector<Owned<MeshMaterial>> materials);

protected:
    /// Draws every submesh with the positions given, which are in the list's current transform. Pictures are
    /// rasterised for `pixelsPerUnit` screen pixels to each unit of the mesh's own space.
    void DrawMesh(DrawList& list, const Material& material, const Mesh& mesh, std::span<const Vector3> positions,
                  float pixelsPerUnit);

private:
    std::vector<Ref<MeshMaterial>> _materials;
    std::vector<Owned<MeshMaterial>> _ownMaterials;
    /// Reused for every draw, so that drawing makes nothing on the heap.
    std::vector<Vertex> _vertices;

    BOOST_DESCRIBE_CLASS(MeshRendererBase, (Drawable), (), (), (_materials))
};

/// Draws the mesh of the MeshFilter on its object, in the object's space.
class MeshRenderer : public MeshRendererBase {
public:
    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Material& material) override;

private:
    const Mesh* FilteredMesh() const;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (MeshRendererBase), (), (), ())
};

/// Bends its mesh with its bones, worked out on the CPU in each frame in which a bone moved. Bone i takes the
/// vertices that the mesh weights to bone i. A renderer whose bones do not match its mesh draws the mesh unbent, in
/// its own object's space, and says so in the log, rather than bind vertices to the wrong bones.
class SkinnedMeshRenderer : public MeshRendererBase {
public:
    const Ref<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(Ref<Mesh> mesh);
    const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<SceneObject>> bones);
    /// What the local bounds are measured in; the renderer's own object when empty.
    const Ref<SceneObject>& RootBone() const { return _rootBone; }
    void SetRootBone(Ref<SceneObject> bone) { _rootBone = std::move(bone); }
    /// In the root bone's space. Unset, the world bounds are those of the bent mesh itself.
    const std::optional<Bounds>& LocalBounds() const { return _localBounds; }
    void SetLocalBounds(std::optional<Bounds> bounds) { _localBounds = bounds; }

    /// Whether the bones fit the mesh: as many as it has bind poses, and all of them there.
    bool IsBound() const;
    /// How often the bent vertices were worked out; they are not while no bone moves.
    int SkinCount() const { return _skinCount; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Material& material) override;

    void WhenLoaded() override;

protected:
    void WhenCreated() override { _isBindingChecked = false; }

private:
    void LateUpdate() override;
    void CheckBinding();
    /// Brings the bent vertices, in world space, up to date with the bones.
    void Skin() const;

    Ref<Mesh> _sharedMesh;
    std::vector<Ref<SceneObject>> _bones;
    Ref<SceneObject> _rootBone;
    std::optional<Bounds> _localBounds;

    bool _isBindingChecked = false;
    bool _hasReportedBinding = false;
    mutable bool _isSkinStale = true;
    mutable int _skinCount = 0;
    mutable std::vector<Matrix4> _boneMatrices, _skinMatrices;
    mutable std::vector<Vector3> _skinned;
    mutable Bounds _skinnedBounds;

    BOOST_DESCRIBE_CLASS(SkinnedMeshRenderer, (MeshRendererBase), (), (),
                         (_sharedMesh, _bones, _rootBone, _localBounds))
};

} // namespace engine
