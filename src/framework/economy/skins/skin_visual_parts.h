// Parts of a model that look different in the world and in the interface, such as particles that must draw above a
// canvas and run while the game is paused; and the applier that switches every such part below it.
#pragma once

#include "engine/render/particle_system.h"
#include "framework/economy/skins/character_skin_controllers.h"
#include "framework/scene_kit/layer_utills.h"
#include "framework/ui/conditions/state_switcher.h"

namespace framework {

enum class CommonSkinVisualPartVisibility { None = 0, Default = 1, Ui = 2 };
BOOST_DESCRIBE_ENUM(CommonSkinVisualPartVisibility, None, Default, Ui)

class CommonSkinVisualPart;

class CommonSkinVisualPartImpl : public Object {
public:
    virtual void SetVisibilityType(CommonSkinVisualPartVisibility type) = 0;
    /// Authoring defaults, filled from the part's own object.
    virtual void OnValidate(const CommonSkinVisualPart& owner) = 0;

    BOOST_DESCRIBE_CLASS(CommonSkinVisualPartImpl, (Object), (), (), ())
};

class CommonSkinVisualPartParticleImpl : public CommonSkinVisualPartImpl {
public:
    struct VisibilityInfo {
        SortingLayerPicker Layer;
        int IndexOffset = 0;
        bool UseUnscaled = false;

        static VisibilityInfo Default() { return {}; }
        static VisibilityInfo Gui() { return {{SortingLayer::Gui}, 11, true}; }

        BOOST_DESCRIBE_CLASS(VisibilityInfo, (), (Layer, IndexOffset, UseUnscaled), (), ())
    };
    struct OrderingInfo {
        Ref<ParticleSystem> Renderer;
        int DefaultOrder = 0;
    };

    void SetVisibilityType(CommonSkinVisualPartVisibility type) override;
    void OnValidate(const CommonSkinVisualPart& owner) override;

private:
    /// Each system's order the first time it is needed, so that switching never adds up offsets.
    const OrderingInfo& Ordering(const Ref<ParticleSystem>& particles);

    std::vector<Ref<ParticleSystem>> _particles;
    StateSwitcherElement<VisibilityInfo, CommonSkinVisualPartVisibility> _infos;
    std::vector<OrderingInfo> _particlesOrdering;

    BOOST_DESCRIBE_CLASS(CommonSkinVisualPartParticleImpl, (CommonSkinVisualPartImpl), (), (), (_particles, _infos))
};

class CommonSkinVisualPart : public Component {
public:
    void SetVisibilityType(CommonSkinVisualPartVisibility type);

private:
    /// Fills what the entries leave empty, as the authoring tool would.
    void WhenLoaded() override;

    std::vector<Owned<CommonSkinVisualPartImpl>> _impls;

    BOOST_DESCRIBE_CLASS(CommonSkinVisualPart, (Component), (), (), (_impls))
};

/// Ignores the look itself: it puts every visual part below it in its mode.
class CommonVisualPartSkinController : public CharacterSkinControllerBase {
public:
    void SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther) override;

private:
    CommonSkinVisualPartVisibility _type = CommonSkinVisualPartVisibility::None;
    std::vector<Ref<CommonSkinVisualPart>> _characterVisuals;

    BOOST_DESCRIBE_CLASS(CommonVisualPartSkinController, (CharacterSkinControllerBase), (), (), (_type))
};

} // namespace framework
