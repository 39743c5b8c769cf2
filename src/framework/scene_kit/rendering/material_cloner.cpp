/*
 * Copies each material of a mesh renderer when the component is created and hands the copies to
 * that renderer to own.
 */
#include "framework/scene_kit/rendering/material_cloner.h"

namespace framework {

void MaterialCloner::WhenCreated() {
    if (_meshRenderer.IsEmpty())
        _meshRenderer = GetComponent<MeshRendererBase>();
    if (!_meshRenderer)
        return;
    std::vector<Owned<MeshMaterial>> copies;
    // An empty slot stays an empty slot, so later materials keep their positions.
    for (const Ref<MeshMaterial>& material : _meshRenderer->Materials())
        copies.push_back(material ? MakeOwned<MeshMaterial>(*material) : Owned<MeshMaterial>());
    _meshRenderer->SetOwnMaterials(std::move(copies));
}

} // namespace framework
