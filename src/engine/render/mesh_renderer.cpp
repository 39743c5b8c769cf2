/*
 * Draws meshes into a draw list, one submesh at a time, either as authored or bent by bones on the
 * CPU. Both renderers end in DrawMesh, which pairs positions with the mesh's UVs and gives each
 * submesh the material at its index. For a bound mesh, Draw and WorldBounds share the world-space
 * vertices that Skin caches until a bone moves or the mesh or bones are replaced. Skin looks up
 * bones without checks, so IsBound must hold first.
 */
#include "engine/render/mesh_renderer.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace {

// Fits an upright box around the turned one by summing, along each world axis, the absolute reach
// of the three scaled local axes. A 2 by 1 box turned 45 degrees about z becomes about 2.12 each
// way: (2 + 1) * 0.707.
Bounds Transformed(const Matrix4& toWorld, const Bounds& local) {
    const Vector3 size = glm::abs(Vector3(toWorld[0]) * local.size.x) + glm::abs(Vector3(toWorld[1]) * local.size.y) +
                         glm::abs(Vector3(toWorld[2]) * local.size.z);
    return {Vector3(toWorld * Vector4(local.center, 1)), size};
}

} // namespace

void MeshRendererBase::SetMaterials(std::vector<Ref<MeshMaterial>> materials) {
    _materials = std::move(materials);
    // An owned copy stays while any slot of the new list refers to it, so materials can be
    // reordered or repeated.
    std::erase_if(_ownMaterials, [&](const Owned<MeshMaterial>& own) {
        return std::ranges::none_of(_materials, [&](const Ref<MeshMaterial>& kept) { return kept == own.Get(); });
    });
}

void MeshRendererBase::SetOwnMaterials(std::vector<Owned<MeshMaterial>> materials) {
    std::vector<Ref<MeshMaterial>> refs;
    for (const Owned<MeshMaterial>& material : materials) {
        if (material)
            material->AdoptBy(*this);
        // A null entry still takes a slot, which keeps later materials lined up with their
        // submeshes.
        refs.emplace_back(material.Get());
    }
    // The new copies are kept before the old ones are let go, in case a copy was made of a copy.
    for (Owned<MeshMaterial>& material : materials)
        if (material)
            _ownMaterials.push_back(std::move(material));
    SetMaterials(std::move(refs));
}

void MeshRendererBase::DrawMesh(DrawList& list, const Material& material, const Mesh& mesh,
                                std::span<const Vector3> positions, float pixelsPerUnit) {
    const std::span<const Vector2> uvs = mesh.Uvs();
    _vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        _vertices[i] = {positions[i], uvs[i]};

    const int count = std::min(mesh.SubmeshCount(), static_cast<int>(_materials.size()));
    for (int submesh = 0; submesh < count; ++submesh) {
        const MeshMaterial* own = _materials[static_cast<std::size_t>(submesh)].Get();
        if (!own)
            continue;
        AtlasRegion region;
        if (const Sprite* sprite = own->GetSprite().Get()) {
            const float pictureSize = std::max(sprite->Size().x, sprite->Size().y);
            // Scales the raster to the picture's size on screen: at 100 pixels a unit, a picture
            // spanning 2 units with a longer side of 4 asks for 100 * 2 / 4 = 50.
            region = sprite->Region(list, pixelsPerUnit * mesh.PictureUnits() / pictureSize);
        }
        list.AddTriangles(_vertices, mesh.Triangles(submesh), region, material.ToPaint(own->GetColor()));
    }
}

const Mesh* MeshRenderer::FilteredMesh() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().Get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FilteredMesh();
    return mesh ? Transformed(GetSceneObject().LocalToWorld(), mesh->LocalBounds()) : Drawable::WorldBounds();
}

void MeshRenderer::Draw(DrawList& list, const Material& material) {
    if (const Mesh* mesh = FilteredMesh())
        DrawMesh(list, material, *mesh, mesh->Positions(), list.PixelsPerUnit());
}

void SkinnedMeshRenderer::SetSharedMesh(Ref<Mesh> mesh) {
    _sharedMesh = std::move(mesh);
    _isBindingChecked = _hasReportedBinding = false;
    // Skin otherwise looks only at bone matrices and their number, so a new mesh on resting bones
    // would keep the old mesh's vertices.
    _isSkinStale = true;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<SceneObject>> bones) {
    _bones = std::move(bones);
    _isBindingChecked = _hasReportedBinding = false;
    _isSkinStale = true;
}

// A mesh without weights counts as unbound too; it is drawn plainly and nothing is logged.
bool SkinnedMeshRenderer::IsBound() const {
    return _sharedMesh && _sharedMesh->IsSkinned() && std::ssize(_bones) == _sharedMesh->BoneCount() &&
           std::ranges::all_of(_bones, [](const Ref<SceneObject>& bone) { return static_cast<bool>(bone); });
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (_localBounds) {
        const SceneObject& root = _rootBone ? *_rootBone : GetSceneObject();
        return Transformed(root.LocalToWorld(), *_localBounds);
    }
    if (!_sharedMesh)
        return Drawable::WorldBounds();
    if (!IsBound())
        return Transformed(GetSceneObject().LocalToWorld(), _sharedMesh->LocalBounds());
    // Fills the same cache that Draw uses, so asking for bounds first does not bend the mesh
    // twice.
    Skin();
    return _skinnedBounds;
}

void SkinnedMeshRenderer::Draw(DrawList& list, const Material& material) {
    if (!_sharedMesh)
        return;
    // The list stands in this object's space, which is the mesh's own while the bones are at rest.
    const float pixelsPerUnit = list.PixelsPerUnit();
    if (!IsBound()) {
        DrawMesh(list, material, *_sharedMesh, _sharedMesh->Positions(), pixelsPerUnit);
        return;
    }
    Skin();
    // The bent vertices are in world space already; under the object's own transform they would be
    // moved twice.
    list.SetTransform(Matrix4(1));
    DrawMesh(list, material, *_sharedMesh, _skinned, pixelsPerUnit);
}

void SkinnedMeshRenderer::WhenLoaded() {
    // Written as a negated comparison so that a NaN size is refused as well; zero is allowed.
    if (_localBounds && !(glm::all(glm::greaterThanEqual(_localBounds->size, Vector3(0)))))
        throw ContentError("local bounds cannot have a negative size");
}

void SkinnedMeshRenderer::LateUpdate() {
    // Checking here rather than in the setters lets a caller replace the mesh and then the bones
    // without a report about the mismatch in between.
    if (!_isBindingChecked)
        CheckBinding();
    // A bone that is destroyed later unbinds the mesh too.
    else if (!_hasReportedBinding && _sharedMesh && _sharedMesh->IsSkinned() && !IsBound())
        CheckBinding();
}

void SkinnedMeshRenderer::CheckBinding() {
    _isBindingChecked = true;
    if (_hasReportedBinding || !_sharedMesh || !_sharedMesh->IsSkinned() || IsBound())
        return;
    _hasReportedBinding = true;
    const auto missing = std::ranges::count_if(_bones, [](const Ref<SceneObject>& bone) { return !bone; });
    LogError("{}: the mesh {} needs {} bones, but it has {}{}; it is drawn unbent", GetSceneObject().DebugName(),
             _sharedMesh->Name(), _sharedMesh->BoneCount(), _bones.size(),
             missing > 0 ? fmt::format(", {} of them missing", missing) : "");
}

void SkinnedMeshRenderer::Skin() const {
    const Mesh& mesh = *_sharedMesh;
    // The exchange comes first so that the flag is cleared whatever follows. The size test keeps
    // the loop below from reading past the cached matrices.
    bool hasMoved = std::exchange(_isSkinStale, false) || _boneMatrices.size() != _bones.size();
    for (std::size_t i = 0; i < _bones.size() && !hasMoved; ++i)
        hasMoved = _bones[i]->LocalToWorld() != _boneMatrices[i];
    if (!hasMoved)
        return;

    ++_skinCount;
    const std::span<const Matrix4> bindMatrices = mesh.BindMatrices();
    _boneMatrices.resize(_bones.size());
    _skinMatrices.resize(_bones.size());
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        _boneMatrices[i] = _bones[i]->LocalToWorld();
        // Mesh space to the bone's space as bound, then to the world: with a bone bound at x = 2
        // and now at 5, a vertex at 3 goes to 1, then 6.
        _skinMatrices[i] = _boneMatrices[i] * bindMatrices[i];
    }

    const std::span<const Vector3> positions = mesh.Positions();
    const std::span<const VertexWeights> weights = mesh.Weights();
    _skinned.resize(positions.size());
    Vector3 min(std::numeric_limits<float>::max()), max = -min;
    for (std::size_t v = 0; v < positions.size(); ++v) {
        // The weights add up to 1, so the blend needs no division by w. Bones shifted by 0 and 4
        // with weights 0.75 and 0.25 shift the vertex by 1.
        Matrix4 blend(0);
        for (const BoneWeight& bone : weights[v].Bones())
            blend += _skinMatrices[static_cast<std::size_t>(bone.bone)] * bone.weight;
        _skinned[v] = Vector3(blend * Vector4(positions[v], 1));
        min = glm::min(min, _skinned[v]);
        max = glm::max(max, _skinned[v]);
    }
    _skinnedBounds = {(min + max) / 2.0f, max - min};
}

} // namespace engine
