// The shop and skins example: the courier's costumes, sold in a shop whose close button leads back to the hub, shown
// on a courier beside the shop and in the preview popup, and a bar that earns one of them step by step.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/assets/type_registry.h"
#include "examples/examples.h"
#include "framework/economy/skins/character_skin_controllers.h"
#include "framework/economy/skins/example_skin.h"
#include "framework/services/deep_links/deep_link_handler.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/shop/shop_screen.h"
#include "framework/ui/skins/progress_skin_ui_controller.h"
#include "framework/ui/widgets/text_universal.h"

namespace examples {

using namespace framework;

/// A costume: objects on the courier's bones, the sprites of a skin of his skeleton, and the meshes of its base.
class CourierSkinInfo : public RendererSkinInfo {
public:
    std::vector<ObjectSkinElement> ObjectElements;
    /// A skin of the courier's skeleton; empty keeps his own sprites.
    std::string SpriteSkin;

    BOOST_DESCRIBE_CLASS(CourierSkinInfo, (RendererSkinInfo), (ObjectElements, SpriteSkin), (), ())
};

/// Lets an objects applier put on a costume's objects, and swaps the skeleton's sprites.
class CourierLook : public CharacterSkinControllerImplementationBase {
public:
    void SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther) override;

private:
    Ref<Skeleton> _skeleton;

    BOOST_DESCRIBE_CLASS(CourierLook, (CharacterSkinControllerImplementationBase), (), (), (_skeleton))
};

/// Dresses its models in the example skin in use, and again whenever it changes.
class CourierPreview : public Component, public IScreenComponent {
public:
    void Show() override;
    void Hide() override;

private:
    void Dress(Ref<ISkinReward> skin);

    std::vector<Required<CharacterSkinControllerBase>> _appliers;
    bool _isInitialized = false;

    BOOST_DESCRIBE_CLASS(CourierPreview, (Component), (), (), (_appliers))
};

/// Names the costume that a screen presents, in place of the words that the screen gives every costume of a type.
class PresentedSkinName : public Component, public IScreenComponent {
public:
    void Initialize(const ShowInfoPtr& info) override;

private:
    Required<TextUniversal> _text;

    BOOST_DESCRIBE_CLASS(PresentedSkinName, (Component), (), (), (_text))
};

/// Closing the shop leads back to the hub.
class ExampleShopScreen : public HorizontalShopScreen {
protected:
    void CloseShop() override;

    BOOST_DESCRIBE_CLASS(ExampleShopScreen, (HorizontalShopScreen), (), (), ())
};

/// Opens the shop on a section, by its place among the shop's sections.
struct ShopSectionShowInfo : ScreenBaseShowInfo, IShopScreenShowInfo {
    int SectionIndex = 0;

    int OpenSectionIndex() const override { return SectionIndex; }
    void SetOpenSectionIndex(int index) override { SectionIndex = index; }
};

/// A link to a section of the shop, named by its key: it opens the shop there, or turns the open shop to it. It may be
/// followed any number of times.
class ShopSectionDeepLinkImplementation : public DeepLinkImplementation {
public:
    void Apply() override;

private:
    std::string _sectionKey;

    BOOST_DESCRIBE_CLASS(ShopSectionDeepLinkImplementation, (DeepLinkImplementation), (), (), (_sectionKey))
};

/// The skin bar: each press fills one step of the current progress skin, and a full bar presents it in the popup.
class SkinProgressExampleScreen : public MonetizationBaseScreen {
public:
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

protected:
    void Hide() override;

private:
    void Fill();
    void Filled();
    void Presented();

    Required<ProgressSkinUiController> _panel;
    Required<Button> _fillButton;
    bool _isFilling = false;

    BOOST_DESCRIBE_CLASS(SkinProgressExampleScreen, (MonetizationBaseScreen), (), (), (_panel, _fillButton))
};

void RegisterShopExampleTypes(TypeRegistry& types);

} // namespace examples
