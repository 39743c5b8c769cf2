/*
 * Puts the meshes and materials of a look on renderers that are sorted by slot. SetSkin with a
 * skin passes it to the base, remembers it, and goes on only if it carries renderer elements; the
 * list form then matches one element to each container. Skinned renderers also have their bones
 * replaced, from a map that is built on first need and kept. Plain renderers can hand their
 * present state to another controller through CopyEach.
 */
#include "framework/economy/skins/character_mesh_skin_controllers.h"

namespace framework {

namespace {

template <class Element>
const Element* FirstOfSlot(const std::vector<Element>& elements, framework::SkinType type) {
    // If a look names a slot twice, the first element wins. The pointer is into the caller's
    // vector and lasts only as long as that stays unchanged.
    const auto found = std::ranges::find(elements, type, &Element::Type);
    return found == elements.end() ? nullptr : &*found;
}

} // namespace

void SkinContainerInfo::Apply(const RendererSkinElement& element, const BoneMap& bones) const {
    // Written both ways, so a renderer that an earlier look switched off comes back on. A missing
    // mesh or an empty material list, by contrast, leaves what the earlier look set.
    Renderer->SetEnabled(!element.ShouldDisableRenderer);
    if (element.Mesh)
        Renderer->SetSharedMesh(element.Mesh);
    if (!element.Materials.empty())
        Renderer->SetMaterials(element.Materials);
    if (element.SkinnedMeshRenderer)
        SkinnedMeshRendererUtils::ReplaceBones(*Renderer, *element.SkinnedMeshRenderer, bones);
}

const BoneMap& CharacterSkinController::AllBones() {
    // The skeleton is read once and nothing here resets the map, so bones added to the model later
    // are not in it.
    if (!_allBones)
        _allBones = SkinnedMeshRendererUtils::GetBones(*_skeletonRoot, _ignoredBones);
    return *_allBones;
}

void CharacterSkinController::Initialize() {
    CharacterSkinControllerBase::Initialize();
    if (_shouldCalculateBonesOnInitialize)
        AllBones();
}

void CharacterSkinController::SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    _currentSkinInfo = skinInfo;
    // A skin of another kind still becomes the current one and reaches the implementation, but
    // changes no renderer here.
    if (const Ref<RendererSkinInfo> renderers = skinInfo.As<RendererSkinInfo>())
        SetSkin(renderers->SkinElements, shouldDisableOther);
}

void CharacterSkinController::SetSkin(const std::vector<RendererSkinElement>& elements, bool shouldDisableOther) {
    for (const SkinContainerInfo& container : _skinContainers) {
        const RendererSkinElement* element = FirstOfSlot(elements, container.SkinType);
        // This switches the whole scene object, while ShouldDisableRenderer switches only its
        // renderer. A slot named by the look with that flag set therefore stays active but is not
        // drawn.
        if (shouldDisableOther && container.Renderer)
            container.Renderer->GetSceneObject().SetActive(element != nullptr);
        if (element)
            container.Apply(*element, AllBones());
    }
}

// Changes every container of the element's slot and leaves the other slots alone, so the flag has
// no effect here.
void CharacterSkinController::SetSkin(const RendererSkinElement& element, bool) {
    for (const SkinContainerInfo& container : _skinContainers)
        if (container.SkinType == element.Type)
            container.Apply(element, AllBones());
}

void CharacterSkinController::SwitchAllActivity(bool isActive) {
    for (const SkinContainerInfo& container : _skinContainers)
        if (container.Renderer)
            container.Renderer->SetEnabled(isActive);
}

void CharacterMeshRendererSkinController::SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    _currentSkinInfo = skinInfo;
    if (const Ref<RendererSkinInfo> renderers = skinInfo.As<RendererSkinInfo>())
        SetSkin(renderers->SkinElements, shouldDisableOther);
}

void CharacterMeshRendererSkinController::SetSkin(const std::vector<RendererSkinElement>& elements,
                                                  bool shouldDisableOther) {
    for (const MeshRendererSkinContainerInfo& container : _skinContainers) {
        const RendererSkinElement* element = FirstOfSlot(elements, container.SkinType);
        // Only the renderer is switched, not its object. A slot that the look leaves out goes dark
        // with shouldDisableOther and otherwise keeps its state, and a named slot follows its own
        // flag.
        if (element || shouldDisableOther)
            container.Renderer->SetEnabled(element && !element->ShouldDisableRenderer);
        if (!element)
            continue;
        if (element->Mesh)
            container.Filter->SetSharedMesh(element->Mesh);
        if (!element->Materials.empty())
            container.Renderer->SetMaterials(element->Materials);
    }
}

void CharacterMeshRendererSkinController::SwitchAllActivity(bool isActive) {
    for (const MeshRendererSkinContainerInfo& container : _skinContainers)
        if (container.Renderer)
            container.Renderer->SetEnabled(isActive);
}

template <class Apply>
void CharacterMeshRendererSkinController::CopyEach(size_t targetCount, auto slotOf, Apply apply) const {
    // With differing counts nothing is copied and the caller is not told.
    if (targetCount != _skinContainers.size() || targetCount == 0)
        return;
    for (size_t i = 0; i < targetCount; ++i) {
        const framework::SkinType slot = slotOf(i);
        if (_skinContainers[i].SkinType == slot) {
            apply(i, _skinContainers[i]);
            continue;
        }
        // Reached when the two lists order their slots differently. With sources Head, Body and
        // targets Body, Head, target 0 takes source 1. If several sources share the slot, the last
        // one stays; if none has it, the target keeps its look.
        for (const MeshRendererSkinContainerInfo& source : _skinContainers)
            if (source.SkinType == slot)
                apply(i, source);
    }
}

void CharacterMeshRendererSkinController::CopyTo(CharacterMeshRendererSkinController& other) const {
    CopyEach(
        other._skinContainers.size(), [&](size_t i) { return other._skinContainers[i].SkinType; },
        [&](size_t i, const MeshRendererSkinContainerInfo& source) {
            const MeshRendererSkinContainerInfo& target = other._skinContainers[i];
            target.Filter->SetSharedMesh(source.Filter->SharedMesh());
            target.Renderer->SetMaterials(source.Renderer->Materials());
            target.Renderer->SetEnabled(source.Renderer->IsEnabled());
        });
}

// Copies only what is drawn: the target's bones and its CurrentSkinInfo stay as they were, so a
// later RefreshSkin brings back the target's own last skin.
void CharacterMeshRendererSkinController::CopyTo(CharacterSkinController& other) const {
    CopyEach(
        other.SkinContainers().size(), [&](size_t i) { return other.SkinContainers()[i].SkinType; },
        [&](size_t i, const MeshRendererSkinContainerInfo& source) {
            const SkinContainerInfo& target = other.SkinContainers()[i];
            target.Renderer->SetSharedMesh(source.Filter->SharedMesh());
            target.Renderer->SetMaterials(source.Renderer->Materials());
            target.Renderer->SetEnabled(source.Renderer->IsEnabled());
        });
}

} // namespace framework
