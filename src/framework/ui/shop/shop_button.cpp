/*
 * Draws one skin of a shop section and turns clicks on it into selecting, playing, using or
 * unlocking. A new skin, a refresh and a selection all pass through SwitchSelectionState to
 * UpdateButton, which reads the skin's live state and lets one of three state methods fill the
 * info panel. For a locked skin the kind of its requirement decides both the panel text in
 * UpdateButtonLocked and the click in MakeActionWithButton, so a new kind has to be handled in
 * both. Create, SetSkin and Show are needed in that order, because Show uses the skin and the
 * components that Create collected.
 */
#include "framework/ui/shop/shop_button.h"

#include "engine/tween/tweens.h"
#include "framework/remote/network_manager.h"
#include "framework/runtime/delay_manager.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/purchases/in_app_manager.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/state/game_container.h"
#include "framework/ui/toasts/toast_manager.h"

namespace framework {

namespace {

// Looked up at each call and dereferenced unchecked, so the container and its text settings must
// exist before a button asks for a text.
const TextsSettings& Texts() {
    return *GameContainer::Instance()->GetTextsSettings();
}

} // namespace

// Both parts are optional. The image is switched along with the click, so an info text stands
// without a button behind it.
void ShopButtonInfoPanelLegacy::SwitchButton(bool isEnabled) {
    if (_button)
        _button->SetInteractable(isEnabled);
    if (_buttonImage)
        _buttonImage->SetEnabled(isEnabled);
}

void ShopButtonInfoPanelLegacy::SetTextPanel(TextPanelTypes type, const std::string& text, const FormatArgs& values) {
    // Done ahead of the switch, so any kind other than PriceAds, even one without a case below,
    // turns the ad element off.
    if (_hasAdSwitcher)
        _adSwitcher->SwitchActivity(type == TextPanelTypes::PriceAds);
    switch (type) {
    case TextPanelTypes::Info:
        SwitchButton(false);
        SetTextInfo(text, values);
        break;
    case TextPanelTypes::Action:
    case TextPanelTypes::InApp:
        SwitchButton(true);
        SetTextInfo(text, values);
        break;
    case TextPanelTypes::PriceMainCurrency:
        SwitchButton(true);
        // A price arrives already formatted, so values are not passed on for the three price
        // kinds.
        SetTextPrice(text, MainMoneyHandler::Instance()->CurrencyData()->GetSprite());
        break;
    case TextPanelTypes::PricePremiumCurrency:
        SwitchButton(true);
        SetTextPrice(text, PremiumMoneyHandler::Instance()->CurrencyData()->GetSprite());
        break;
    case TextPanelTypes::PriceAds:
        SwitchButton(true);
        SetTextPrice(text, _adsSprite);
        break;
    // The follow kinds end here and leave texts, picture and button as the previous call set them.
    default:
        break;
    }
}

// The counterpart of SetTextPrice: each of the two turns off what the other turns on, so an info
// text and a price are not seen together.
void ShopButtonInfoPanelLegacy::SetTextInfo(const std::string& text, const FormatArgs& values) {
    _textInfo->GetSceneObject().SetActive(true);
    _textPrice->GetSceneObject().SetActive(false);
    _imagePrice->GetSceneObject().SetActive(false);
    _textInfo->SetText(text, values);
}

void ShopButtonInfoPanelLegacy::SetTextPrice(const std::string& text, const Ref<Sprite>& sprite) {
    _textInfo->GetSceneObject().SetActive(false);
    _textPrice->GetSceneObject().SetActive(true);
    _imagePrice->GetSceneObject().SetActive(true);
    _imagePrice->SetSprite(sprite);
    _textPrice->SetText(text);
}

// Goes through the whole list without stopping at a match, since the elements of the previous kind
// have to be turned off and several elements may share one kind. With two matches both show the
// text, and the later one decides whether the action button is visible.
void ShopButtonInfoSwitchable::SetTextPanel(TextPanelTypes type, const std::string& text, const FormatArgs& values) {
    bool hasMatch = false;
    for (const ShopButtonInfoSwitchableUiElement& element : _elements) {
        const bool isMatch = element.Type() == type;
        element.SwitchActivity(isMatch);
        if (!isMatch)
            continue;
        hasMatch = true;
        element.SetText(text, values);
        if (_actionButton)
            _actionButton->GetSceneObject().SetActive(element.ShouldVisibleButton());
    }
    // With no element for the kind the whole panel object is hidden. The action button then keeps
    // the visibility it had, as it is touched on a match alone.
    GetSceneObject().SetActive(hasMatch);
}

void ShopButtonInfoSwitchable::SwitchSelection(bool isSelected) {
    // Hidden elements are told as well, so one that appears later already has the right selection
    // look.
    for (const ShopButtonInfoSwitchableUiElement& element : _elements)
        element.SwitchSelection(isSelected);
}

void ShopButtonBase::Create() {
    // Cached here, so UpdateButton leaves the state switcher alone until Create has run.
    _hasStateSwitcher = static_cast<bool>(_stateSwitcher);
    _infoPanel->Initialize();
    // Inactive children are included because parts of the button may be switched off at this
    // moment. The list is taken once, so components added later are missed by Show and Hide.
    _screenComponents = GetSceneObject().GetComponentsInChildren<IScreenComponent>(Search::IncludeInactive);
    // The find highlight stays invisible until PlayFindAnimation fades it in.
    if (_findCanvasGroup)
        _findCanvasGroup->SetAlpha(0);
    for (const Ref<IScreenComponent>& component : _screenComponents)
        component->Create();
}

// Null means that there is no skin or that its main requirement is not a currency. The callers
// skip their work then.
ICurrencyHandler* ShopButtonBase::PriceCurrency() const {
    if (!_skin)
        return nullptr;
    switch (_skin->GetInfo().Type) {
    case SkinGetType::MainCurrency:
        return &*MainMoneyHandler::Instance();
    case SkinGetType::PremiumCurrency:
        return &*PremiumMoneyHandler::Instance();
    default:
        return nullptr;
    }
}

void ShopButtonBase::SubscribeCurrency(bool isSubscribed) {
    if (ICurrencyHandler* currency = PriceCurrency()) {
        // Removing first keeps a single subscription however often this runs. Adding is limited to
        // a locked skin, since a price matters only until the skin is owned.
        currency->UpdateBalance.Remove(this, &ShopButtonBase::OnMoneyBalanceRefresh);
        if (isSubscribed && _skin->CurrentSkinState() == SkinState::Locked)
            currency->UpdateBalance.Add(this, &ShopButtonBase::OnMoneyBalanceRefresh);
    }
}

// The skin must not be null when an image switcher is set, as its sprites are read from it
// unchecked.
void ShopButtonBase::SetSkin(Ref<ISkinReward> skin) {
    // Has to come before the new skin is stored, because PriceCurrency looks at _skin. Going from
    // a main currency skin to a premium one in the other order would leave the button listening to
    // the main balance.
    SubscribeCurrency(false);
    _skin = std::move(skin);
    // Shows the new skin unselected. UpdateButton runs inside this call, so no separate redraw is
    // needed.
    SwitchSelectionState(false);
    if (_skinImageActivitySwitcher)
        _skinImageActivitySwitcher->SetupCustomSprites(_skin->GetSprite(), _skin->InactiveSprite());
    SubscribeCurrency(true);
}

// Needs a skin, which is used unchecked at the end. Handlers are removed before they are added, so
// calling Show twice still gives one reaction per click.
void ShopButtonBase::Show() {
    _selectButton->OnClick.Remove(this, &ShopButtonBase::OnSelectButtonClicked);
    _selectButton->OnClick.Add(this, &ShopButtonBase::OnSelectButtonClicked);
    if (_actionButton) {
        _actionButton->OnClick.Remove(this, &ShopButtonBase::OnActionButtonClicked);
        _actionButton->OnClick.Add(this, &ShopButtonBase::OnActionButtonClicked);
    }
    for (const Ref<IScreenComponent>& component : _screenComponents) {
        component->Initialize(nullptr);
        component->Show();
    }
    _skin->OnNewChangedEvent.Remove(this, &ShopButtonBase::SkinOnOnNewChangedEvent);
    _skin->OnNewChangedEvent.Add(this, &ShopButtonBase::SkinOnOnNewChangedEvent);
    RefreshNew();
}

void ShopButtonBase::Hide() {
    _selectButton->OnClick.Remove(this, &ShopButtonBase::OnSelectButtonClicked);
    if (_actionButton)
        _actionButton->OnClick.Remove(this, &ShopButtonBase::OnActionButtonClicked);
    for (const Ref<IScreenComponent>& component : _screenComponents)
        component->Hide();
    // Checked here, unlike in Show, so a button that never got a skin can be hidden. The balance
    // subscription is left in place, as SetSkin manages it.
    if (_skin)
        _skin->OnNewChangedEvent.Remove(this, &ShopButtonBase::SkinOnOnNewChangedEvent);
}

void ShopButtonBase::RefreshButton() {
    // The one place that stores the state. CurrentState() therefore tells what it was at the last
    // refresh, while the drawing code asks the skin itself.
    _currentState = _skin->CurrentSkinState();
    SwitchSelectionState(_currentState == SkinState::Used);
}

void ShopButtonBase::RefreshNew() {
    _newSwitcher.SwitchActivity(_skin && _skin->IsNew());
}

void ShopButtonBase::SwitchSelectionState(bool isSelected) {
    // Set before UpdateButton, because VerticalShopButton chooses its texts by IsActive(). In the
    // other order a newly selected, unlocked skin would still read Unlocked instead of Use.
    _isActive = isSelected;
    UpdateButton();
    _selectionSwither.SwitchActivity(isSelected);
    _infoPanel->SwitchSelection(isSelected);
    // An unselected root goes back to the local origin, not to where it was placed, so the root
    // has to be laid out at zero within its parent.
    if (_rootTransform)
        _rootTransform->SetLocalPosition(isSelected ? _selectionOffset : Vector3{});
    if (_switchableUiBackground)
        _switchableUiBackground->SwitchActivity(_isActive);
}

// A selection made by code passes false: it gives no haptics or sound and leaves the new mark on.
// CanSelect is not asked here, but in the click handler.
void ShopButtonBase::SelectButton(bool isManualSelect) {
    if (isManualSelect) {
        TapticManager::Instance()->Impact(_selectImpact);
        if (_selectSound)
            SfxAudioSystem::Instance()->Play(_selectSound);
        _skin->SetIsNew(false);
    }
    // Raised before this button takes its selected look, so a listener that unselects all buttons
    // in response does not undo the selection.
    OnButtonSelected.Raise(this);
    SwitchSelectionState(true);
}

void ShopButtonBase::OnSelectButtonClicked() {
    if (CanSelect())
        SelectButton(true);
}

// True for a locked skin whose currency price the player can pay now. Requirements such as ads,
// levels or follows give false.
bool ShopButtonBase::CanNotify() {
    if (!_skin || _skin->CurrentSkinState() != SkinState::Locked)
        return false;
    const SkinProgressInfo price = _skin->GetInfo();
    if (price.Type == SkinGetType::MainCurrency)
        return MainMoneyHandler::Instance()->IsEnoughCurrency(price.Value);
    if (price.Type == SkinGetType::PremiumCurrency)
        return PremiumMoneyHandler::Instance()->IsEnoughCurrency(price.Value);
    return false;
}

void ShopButtonBase::UpdateButton() {
    // Lets the selection state be switched before a skin is set; the rest of SwitchSelectionState
    // still runs.
    if (!_skin)
        return;
    const SkinState state = _skin->CurrentSkinState();
    if (_skinImage)
        _skinImage->SetSprite(_skin->GetSprite());
    if (_skinImageActivitySwitcher)
        _skinImageActivitySwitcher->SwitchActivity(state != SkinState::Locked);
    _unlockedSwitcher.SwitchActivity(state != SkinState::Locked);
    RefreshNew();
    switch (state) {
    case SkinState::Used:
        // With false the base methods write the skin's own text. Passing true makes them do
        // nothing, so an override can call the base and keep a text of its own.
        UpdateButtonUsed(false);
        break;
    case SkinState::Unlocked:
        UpdateButtonUnlocked(false);
        break;
    case SkinState::Locked:
        UpdateButtonLocked();
        break;
    }
    if (_hasStateSwitcher)
        _stateSwitcher->SetState(state);
}

void ShopButtonBase::UpdateButtonUnlocked(bool isOverride) {
    if (!isOverride)
        _infoPanel->SetTextPanel(TextPanelTypes::Info, _skin->Text(), {});
}

void ShopButtonBase::UpdateButtonUsed(bool isOverride) {
    if (!isOverride)
        _infoPanel->SetTextPanel(TextPanelTypes::Info, _skin->Text(), {});
}

// Chooses a panel kind and a text by the main requirement. Currency amounts go in as finished
// text, while days and levels go in as an argument for a format from the text settings.
void ShopButtonBase::UpdateButtonLocked() {
    const SkinProgressInfo info = _skin->GetInfo();
    const std::string value = std::to_string(info.Value);
    switch (info.Type) {
    case SkinGetType::MainCurrency:
        _infoPanel->SetTextPanel(TextPanelTypes::PriceMainCurrency, value, {});
        break;
    case SkinGetType::PremiumCurrency:
        _infoPanel->SetTextPanel(TextPanelTypes::PricePremiumCurrency, value, {});
        break;
    case SkinGetType::ChestRoom:
        _infoPanel->SetTextPanel(TextPanelTypes::Info, Texts().ChestRoomInfo, {});
        break;
    case SkinGetType::Days:
        _infoPanel->SetTextPanel(TextPanelTypes::Info, Texts().DayFormat, FormatArgs{info.Value});
        break;
    case SkinGetType::Level:
        _infoPanel->SetTextPanel(TextPanelTypes::Info, Texts().LevelFormat, FormatArgs{info.Value});
        break;
    case SkinGetType::Ads:
        // Progress over the amount needed: a value of 2 in the ads progress and 5 in the
        // requirement give "2/5".
        _infoPanel->SetTextPanel(TextPanelTypes::PriceAds,
                                 std::to_string(_skin->GetSkinProgressInfo(SkinGetType::Ads).Value) + "/" + value, {});
        break;
    case SkinGetType::PercentProgress:
    case SkinGetType::None:
        _infoPanel->SetTextPanel(TextPanelTypes::Info, _skin->Text(), {});
        break;
    case SkinGetType::InApp:
        // A skin whose info is not sold in the store fails this cast, and the panel keeps its
        // former content.
        if (const Ref<IInAppSkinInfo> inApp = _skin->GetSkinInfo().As<IInAppSkinInfo>())
            ShowInAppPrice(inApp->GetInAppInfo());
        break;
    case SkinGetType::FacebookFollow:
        _infoPanel->SetTextPanel(TextPanelTypes::FacebookFollow, "", {});
        break;
    case SkinGetType::InstagramFollow:
        _infoPanel->SetTextPanel(TextPanelTypes::InstagramFollow, "", {});
        break;
    case SkinGetType::TwitterFollow:
        _infoPanel->SetTextPanel(TextPanelTypes::TwitterFollow, "", {});
        break;
    }
}

// A product that the catalogue lacks cannot show a price: the panel stays as it is, as for a skin that is not sold.
void ShopButtonBase::ShowInAppPrice(const Ref<InAppInfo>& product) {
    const Ref<AvailableInAppProduct> available = product ? InAppManager::Instance()->FindProduct(product) : nullptr;
    if (!available) {
        // UpdateButton can run many times for one skin, so the last reported product is remembered
        // and its warning is not repeated. While nothing has been reported the field is null, so a
        // null product logs nothing either.
        if (_reportedMissingProduct != product) {
            _reportedMissingProduct = product;
            LogWarning("ShopButtonBase: the product of the skin \"{}\" is not in the catalogue", _skin->Id());
        }
        return;
    }
    // The price comes through a callback, so the panel is filled whenever the store layer calls
    // it. The numeric price is ignored in favour of the text.
    const auto show = [this](const std::string& price, float) {
        _infoPanel->SetTextPanel(TextPanelTypes::InApp, price, {});
    };
    available->GetPrice({this, show});
}

// An owned skin is played or put to use at once. A locked one goes on to the second switch, which
// tries to meet its main requirement.
void ShopButtonBase::MakeActionWithButton() {
    using namespace AnalyticsKeys::Skins::UnlockSkinTypes;
    switch (_skin->CurrentSkinState()) {
    case SkinState::Used:
        OnPlayButtonClicked.Raise();
        return;
    case SkinState::Unlocked:
        RaiseUseSkin();
        return;
    case SkinState::Locked:
        break;
    }
    const SkinProgressInfo info = _skin->GetInfo();
    const auto payWith = [this, info](auto handler, bool isToasted) {
        // Spending comes before collecting, so a refused payment returns with the skin still
        // locked. The main currency alone asks for the toast, whose message is about that
        // currency.
        if (!handler->TrySpend(info.Value)) {
            if (isToasted)
                ToastManager::Instance()->ShowNoMainCurrency();
            return;
        }
        _skin->Collect(SkinValue(info.Value, SkinGetType::MainCurrency, SpecificCurrency, false), true);
        RaiseUseSkin();
    };
    switch (info.Type) {
    case SkinGetType::MainCurrency:
        payWith(MainMoneyHandler::Instance(), true);
        break;
    case SkinGetType::PremiumCurrency:
        payWith(PremiumMoneyHandler::Instance(), false);
        break;
    case SkinGetType::Ads: {
        // One watched video adds 1. If 5 are needed and 4 are done, the skin becomes Unlocked and
        // is put to use; from 3 it stays Locked and UpdateButton redraws the count as "4/5".
        const auto watched = [this](bool isSuccess) {
            if (!isSuccess)
                return;
            _skin->Collect(SkinValue(1, SkinGetType::Ads, SpecificAds, false), true);
            if (_skin->CurrentSkinState() == SkinState::Unlocked)
                RaiseUseSkin();
            else
                UpdateButton();
        };
        // The placement name contains the skin type: a type "hat" would give
        // "ad_skin_hat_increase_progress".
        AdvertisementManager::Instance()->ShowVideo({this, watched},
                                                    "ad_skin_" + _skin->SkinType() + "_increase_progress");
        break;
    }
    case SkinGetType::InApp:
        if (const Ref<IInAppSkinInfo> inApp = _skin->GetSkinInfo().As<IInAppSkinInfo>()) {
            // Does not collect anything itself; a successful purchase leads straight to the use
            // event.
            const auto bought = [this](bool isSuccess, Ref<InAppInfo>) {
                if (isSuccess)
                    RaiseUseSkin();
            };
            InAppManager::Instance()->PurchaseProduct(inApp->GetInAppInfo(), {this, bought});
        }
        break;
    case SkinGetType::FacebookFollow:
    case SkinGetType::InstagramFollow:
    case SkinGetType::TwitterFollow: {
        // The case labels admit three kinds, so whatever is neither Facebook nor Instagram is
        // Twitter here.
        const bool isFacebook = info.Type == SkinGetType::FacebookFollow;
        const bool isInstagram = info.Type == SkinGetType::InstagramFollow;
        const SocialUrlType page = isFacebook    ? SocialUrlType::Facebook
                                   : isInstagram ? SocialUrlType::Instagram
                                                 : SocialUrlType::Twitter;
        const char* unlockType = isFacebook ? FacebookFollow : isInstagram ? InstagramFollow : TwitterFollow;
        TryGetSocialSkinReward(page, SkinValue(info.Value, info.Type, unlockType, false),
                               {this, [this] { RaiseUseSkin(); }});
        break;
    }
    // Kinds such as Level, Days or ChestRoom are earned elsewhere, so a click on them does
    // nothing.
    default:
        break;
    }
}

void ShopButtonBase::PlayFindAnimation() {
    if (!_findCanvasGroup)
        return;
    // A highlight still running would go on writing the same alpha, so it is stopped before the
    // new one starts from 0.
    _findTween.Kill();
    _findCanvasGroup->SetAlpha(0);
    // The tween holds the group itself and does not reach through this button for it. Being
    // unscaled, it also plays while game time is stopped.
    const Ref<CanvasGroup> group = _findCanvasGroup;
    _findTween = Tweens::FromTo(group, 0.0f, _findAnimationInfo.Value, _findAnimationInfo.Duration,
                                Callback<float>(group, [group](float alpha) { group->SetAlpha(alpha); }))
                     .SetEase(_findAnimationInfo.Curve)
                     .SetUnscaled();
}

// True means that the page was opened, not that the player followed it. Without a network a toast
// is shown instead, and false is returned.
bool ShopButtonBase::TryGetUrlSkin(SocialUrlType type) {
    if (!NetworkManager::Instance()->HasNetwork()) {
        ToastManager::Instance()->ShowNoNetwork();
        return false;
    }
    SocialManager::Instance()->OpenUrl(type);
    return true;
}

// One follow at a time: clicks while its skin is still coming do nothing.
void ShopButtonBase::TryGetSocialSkinReward(SocialUrlType type, SkinValue value, Action callback) {
    // The pending check comes first, so a repeated click does not open the page again. The flag is
    // set after the page has opened, so a failure for lack of network leaves the button free for
    // another try.
    if (_isSocialRewardPending || !TryGetUrlSkin(type))
        return;
    _isSocialRewardPending = true;
    const auto grant = [this, value, callback] {
        // Cleared before the skin is collected and the callback runs, so neither of them finds the
        // button still waiting.
        _isSocialRewardPending = false;
        _skin->Collect(value, true);
        if (callback)
            callback();
    };
    DelayManager::Instance()->ExecuteInTimeUnscaled(GetSocialSkinRewardDelay, {this, grant});
}

bool HorizontalShopButton::CanSelect() {
    const SkinState state = Skin()->CurrentSkinState();
    return state == SkinState::Unlocked || state == SkinState::Used;
}

void HorizontalShopButton::SelectButton(bool isManualSelect) {
    // Use comes before the base call, which ends in UpdateButton: the state is read there, so the
    // skin has to be in use already. The check is repeated because code may call SelectButton
    // without a click; a locked skin is then marked as selected but not used.
    if (CanSelect())
        Skin()->Use();
    ShopButtonBase::SelectButton(isManualSelect);
}

void VerticalShopButton::SwitchSelectionState(bool isSelected) {
    ShopButtonBase::SwitchSelectionState(isSelected);
    // Runs after the base call, during which a ShopButtonInfoSwitchable panel may have switched
    // its action button on or off. When both refer to the same button, selection has the last
    // word.
    if (ActionButton())
        ActionButton()->GetSceneObject().SetActive(isSelected);
}

// The flag is ignored: the text depends on the selection alone, as the action button is shown on
// the selected skin.
void VerticalShopButton::UpdateButtonUnlocked(bool) {
    if (IsActive())
        InfoPanel().SetTextPanel(TextPanelTypes::Action, Texts().Use, {});
    else
        InfoPanel().SetTextPanel(TextPanelTypes::Info, Texts().Unlocked, {});
}

void VerticalShopButton::UpdateButtonUsed(bool) {
    if (IsActive())
        InfoPanel().SetTextPanel(TextPanelTypes::Action, Texts().Play, {});
    else
        InfoPanel().SetTextPanel(TextPanelTypes::Info, Texts().Used, {});
}

} // namespace framework
