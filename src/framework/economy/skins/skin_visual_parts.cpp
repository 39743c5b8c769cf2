/*
 * Switches particle systems between sorting settings for the world and for the interface. A skin
 * change reaches the controller, which gathers the visual parts below it and passes its mode on to
 * their implementations. The particle implementation looks up the settings of that mode and
 * applies layer, order and time scale to its systems. The original orders are remembered before
 * the first change, since each switch adds its offset to the remembered value.
 */
#include "framework/economy/skins/skin_visual_parts.h"

namespace framework {

const CommonSkinVisualPartParticleImpl::OrderingInfo&
CommonSkinVisualPartParticleImpl::Ordering(const Ref<ParticleSystem>& particles) {
    const auto found = std::ranges::find(_particlesOrdering, particles, &OrderingInfo::Renderer);
    if (found != _particlesOrdering.end())
        return *found;
    // Must run before the order is overwritten, or an offset would become part of the default. The
    // returned reference lasts only until the next insertion.
    return _particlesOrdering.emplace_back(particles, particles->SortingOrder());
}

void CommonSkinVisualPartParticleImpl::SetVisibilityType(CommonSkinVisualPartVisibility type) {
    const std::optional<VisibilityInfo> info = _infos.TryGetValue(type);
    if (!info)
        return;
    for (const Ref<ParticleSystem>& particles : _particles) {
        if (!particles)
            continue;
        const int defaultOrder = Ordering(particles).DefaultOrder;
        particles->SetSortingLayer(info->Layer);
        // With a default order of 3, the Gui offset of 11 gives 14, and an offset of 0 gives 3
        // again.
        particles->SetSortingOrder(info->IndexOffset + defaultOrder);
        particles->SetUseUnscaledTime(info->UseUnscaled);
    }
}

void CommonSkinVisualPartParticleImpl::OnValidate(const CommonSkinVisualPart& owner) {
    // Authored settings win: the two modes are filled in only when there are none at all.
    if (_infos.Infos().empty())
        _infos.SetInfos({{CommonSkinVisualPartVisibility::Default, VisibilityInfo::Default()},
                         {CommonSkinVisualPartVisibility::Ui, VisibilityInfo::Gui()}});
    if (_particles.empty())
        _particles = owner.GetSceneObject().GetComponentsInChildren<ParticleSystem>();
}

void CommonSkinVisualPart::WhenLoaded() {
    for (const Owned<CommonSkinVisualPartImpl>& impl : _impls)
        if (impl)
            impl->OnValidate(*this);
}

void CommonSkinVisualPart::SetVisibilityType(CommonSkinVisualPartVisibility type) {
    for (const Owned<CommonSkinVisualPartImpl>& impl : _impls)
        impl->SetVisibilityType(type);
}

void CommonVisualPartSkinController::SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    if (_type == CommonSkinVisualPartVisibility::None)
        return;
    _characterVisuals = GetSceneObject().GetComponentsInChildren<CommonSkinVisualPart>();
    for (const Ref<CommonSkinVisualPart>& part : _characterVisuals)
        part->SetVisibilityType(_type);
}

} // namespace framework
