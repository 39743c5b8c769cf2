/*
 * Dresses the courier in costumes, leads links to a section of the shop and runs the skin bar.
 * CourierPreview hands the skin in use to its appliers at Show and on each change event, while
 * CourierLook puts on a costume's objects and sprites. On the bar, Fill starts a step, Filled ends
 * it and either allows the next press or presents the skin, and Presented loads the next one.
 */
#include "examples/shop/shop_example.h"

#include "engine/assets/type_registry.h"
#include "engine/core/log.h"
#include "framework/ui/screens/screens_manager.h"

namespace examples {

// The flag is ignored: ClearAll runs before any costume's objects are set. A null skin, or one
// that is not a CourierSkinInfo, sets no new objects and puts the skeleton back on its default
// skin.
void CourierLook::SetSkin(const Ref<SkinInfo>& skinInfo, bool) {
    const Ref<CourierSkinInfo> costume = skinInfo.As<CourierSkinInfo>();
    if (const Ref<CharacterObjectsSkinController> objects = SkinController().As<CharacterObjectsSkinController>()) {
        objects->ClearAll(false);
        if (costume)
            objects->SetSkin(costume->ObjectElements, false);
    }
    if (_skeleton) {
        _skeleton->SetSkin(costume && !costume->SpriteSkin.empty() ? costume->SpriteSkin : "default");
        _skeleton->SetSlotsToSetupPose();
    }
}

void CourierPreview::Show() {
    // The exchange limits Initialize to the first Show. It has to come before Dress below, which
    // calls SetSkin on the same appliers.
    if (!std::exchange(_isInitialized, true))
        for (const Ref<CharacterSkinControllerBase>& applier : _appliers)
            applier->Initialize();
    ExampleSkinResourceHandler::Instance()->OnChangeUsedSkin.Remove(this, &CourierPreview::Dress);
    ExampleSkinResourceHandler::Instance()->OnChangeUsedSkin.Add(this, &CourierPreview::Dress);
    Dress(ExampleSkinResourceHandler::Instance()->UsedSkinReward());
}

void CourierPreview::Hide() {
    ExampleSkinResourceHandler::Instance()->OnChangeUsedSkin.Remove(this, &CourierPreview::Dress);
}

void CourierPreview::Dress(Ref<ISkinReward> skin) {
    // Having no skin in use is passed on as a null SkinInfo, so the appliers hear of that change
    // too.
    for (const Ref<CharacterSkinControllerBase>& applier : _appliers)
        applier->SetSkin(skin ? skin->GetSkinInfo() : Ref<SkinInfo>(), true);
}

void PresentedSkinName::Initialize(const ShowInfoPtr& info) {
    // Info of another kind, or info without a reward, leaves the text as it was.
    if (const auto skinInfo = std::dynamic_pointer_cast<IUiProgressSkinInfo>(info))
        if (const Ref<ISkinReward> skin = skinInfo->Reward())
            _text->SetText(skin->Text());
}

void ExampleShopScreen::CloseShop() {
    ScreensManager::Instance()->ShowScreen<MonetizationUiScreen>();
}

void ShopSectionDeepLinkImplementation::Apply() {
    ScreensManager& screens = *ScreensManager::Instance();
    const Ref<ExampleShopScreen> shop = screens.GetScreen<ExampleShopScreen>();
    if (!shop)
        return;
    const auto& sections = shop->Sections();
    // The first section with an equal key wins, and its distance from the start is the index: the
    // third section gives 2.
    const auto section = std::ranges::find(sections, _sectionKey, &ShopSectionBase::SectionKey);
    if (section == sections.end()) {
        LogWarning("{}the shop has no section {} for the link {}", DeepLinkHandler::DebugTag, _sectionKey, Key());
        return;
    }
    const int index = static_cast<int>(section - sections.begin());
    LogInfo("{}the link {} opens the shop on {}", DeepLinkHandler::DebugTag, Key(), _sectionKey);
    // A shop that is open turns to the section as a tab would, which also ends a search that holds input.
    if (screens.GetCurrentScreen<ExampleShopScreen>() == shop && shop->IsActive()) {
        shop->SelectSection(index, true);
        return;
    }
    // A shop that is not open gets the index through its show info instead.
    auto info = std::make_shared<ShopSectionShowInfo>();
    info->SetOpenSectionIndex(index);
    screens.ShowScreen(shop, info);
}

void SkinProgressExampleScreen::Initialize(const ShowInfoPtr& data) {
    // Info that can carry a skin passes through unchanged. Anything else, null included, is
    // replaced by info with the current progress skin.
    if (std::dynamic_pointer_cast<IUiProgressSkinInfo>(data)) {
        MonetizationBaseScreen::Initialize(data);
        return;
    }
    auto info = std::make_shared<CommonProgressSkinScreenInfo>();
    info->SkinReward = ExampleSkinResourceHandler::Instance()->GetProgressSkin();
    MonetizationBaseScreen::Initialize(info);
}

void SkinProgressExampleScreen::Show() {
    MonetizationBaseScreen::Show();
    _fillButton->OnClick.Remove(this, &SkinProgressExampleScreen::Fill);
    _fillButton->OnClick.Add(this, &SkinProgressExampleScreen::Fill);
    _fillButton->SetInteractable(static_cast<bool>(_panel->Reward()));
}

void SkinProgressExampleScreen::Hide() {
    MonetizationBaseScreen::Hide();
    // A hide in the middle of a fill also drops the Filled handler, so the flag must be cleared
    // here, or Fill would return early on the next showing.
    _isFilling = false;
    _fillButton->OnClick.Remove(this, &SkinProgressExampleScreen::Fill);
    _panel->OnCompleteFilling.Remove(this, &SkinProgressExampleScreen::Filled);
}

void SkinProgressExampleScreen::Fill() {
    if (!_panel->Reward() || _isFilling)
        return;
    _isFilling = true;
    _fillButton->SetInteractable(false);
    // The handler is attached before AddProgress, so a fill that completes within that call is
    // still heard.
    _panel->OnCompleteFilling.Remove(this, &SkinProgressExampleScreen::Filled);
    _panel->OnCompleteFilling.Add(this, &SkinProgressExampleScreen::Filled);
    _panel->AddProgress();
}

void SkinProgressExampleScreen::Filled() {
    _panel->OnCompleteFilling.Remove(this, &SkinProgressExampleScreen::Filled);
    _isFilling = false;
    // After a completed target the button stays off until Presented has loaded the next skin.
    if (_panel->IsTargetCompleted())
        _panel->ShowProgress({this, &SkinProgressExampleScreen::Presented});
    else
        _fillButton->SetInteractable(true);
}

// The skin was taken or passed by: the bar starts again on the next progress skin.
void SkinProgressExampleScreen::Presented() {
    _panel->Hide();
    auto info = std::make_shared<CommonProgressSkinScreenInfo>();
    info->SkinReward = ExampleSkinResourceHandler::Instance()->GetProgressSkin();
    _panel->Initialize(info);
    _panel->Show();
    // With no reward on the panel there is nothing to fill, so the button stays off.
    _fillButton->SetInteractable(static_cast<bool>(_panel->Reward()));
}

void RegisterShopExampleTypes(TypeRegistry& types) {
    types.Add<CourierSkinInfo, CourierLook, CourierPreview, PresentedSkinName, ExampleShopScreen,
              ShopSectionDeepLinkImplementation, SkinProgressExampleScreen>();
}

} // namespace examples
