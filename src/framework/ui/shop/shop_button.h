// One skin in a shop section: its picture, state, new mark and selection, a panel that says how it is unlocked, and
// the action that plays, equips or unlocks it by the kind of its main requirement.
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/economy/skins/skin_interfaces.h"
#include "framework/scene_kit/feedback/impact_feedback.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/services/social/social_manager.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "framework/ui/widgets/switchable_elements.h"
#include "framework/utils/tween_utils.h"

namespace framework {

class InAppInfo;

// Tells an info panel what a text is about, so that it can choose a look for it. The legacy panel
// handles the kinds in a switch, and the switchable one looks for elements of that kind.
enum class TextPanelTypes {
    Info = 0,
    Action = 1,
    PriceMainCurrency = 2,
    PricePremiumCurrency = 3,
    PriceAds = 4,
    InApp = 5,
    FacebookFollow = 6,
    InstagramFollow = 7,
    TwitterFollow = 8,
};
// Boost.Describe knows just the names listed here, so a new enumerator has to be added to this
// list as well.
BOOST_DESCRIBE_ENUM(TextPanelTypes, Info, Action, PriceMainCurrency, PricePremiumCurrency, PriceAds, InApp,
                    FacebookFollow, InstagramFollow, TwitterFollow)

/// A look of a skin that the store sells.
class IInAppSkinInfo {
public:
    virtual ~IInAppSkinInfo() = default;
    // ShopButtonBase uses the result both to look up the price and to start the purchase.
    virtual Ref<framework::InAppInfo> GetInAppInfo() const = 0;
};

/// Shows the element of the skin's state.
class ShopButtonStateSwitcher : public Component {
public:
    // Pairs a state with the element that is visible in it.
    struct StateInfo {
        SkinState State = SkinState::Locked;
        Required<SwitchableUiElementBase> Switcher;

        BOOST_DESCRIBE_CLASS(StateInfo, (), (State, Switcher), (), ())
    };

    void SetState(SkinState state) const {
        // Visits all entries, so several may share a state and show together. A state without an
        // entry leaves them all off.
        for (const StateInfo& info : _stateInfos)
            info.Switcher->SwitchActivity(info.State == state);
    }

private:
    std::vector<StateInfo> _stateInfos;

    BOOST_DESCRIBE_CLASS(ShopButtonStateSwitcher, (Component), (), (), (_stateInfos))
};

// The interface through which a button talks to its panel. The methods do nothing by default, so a
// panel overrides those it needs; the legacy one, for example, ignores selection.
class ShopButtonInfoPanelBase : public Component {
public:
    Ref<RectTransform> GetRectTransform() const { return _rectTransform; }

    // Called from ShopButtonBase::Create, before the button sends any text from there on.
    virtual void Initialize() {}
    virtual void SetTextPanel(TextPanelTypes /*type*/, const std::string& /*text*/, const FormatArgs& /*values*/) {}
    virtual void SwitchSelection(bool /*isSelected*/) {}

private:
    Ref<RectTransform> _rectTransform;

    BOOST_DESCRIBE_CLASS(ShopButtonInfoPanelBase, (Component), (), (), (_rectTransform))
};

/// An info text, or a price beside the picture of what it is paid in.
class ShopButtonInfoPanelLegacy : public ShopButtonInfoPanelBase {
public:
    // Until this has run, SetTextPanel does not touch the ad switcher, even if one is assigned.
    void Initialize() override { _hasAdSwitcher = static_cast<bool>(_adSwitcher); }
    void SetTextPanel(TextPanelTypes type, const std::string& text, const FormatArgs& values) override;
    void SetTextInfo(const std::string& text, const FormatArgs& values);
    void SetTextPrice(const std::string& text, const Ref<Sprite>& sprite);

private:
    void SwitchButton(bool isEnabled);

    // These texts and the price picture are used without a check, unlike the optional button parts
    // below.
    Required<TextUniversal> _textInfo, _textPrice;
    Required<Image> _imagePrice;
    Ref<Button> _button;
    Ref<Image> _buttonImage;
    Ref<Sprite> _adsSprite;
    Ref<SwitchableUiElementBase> _adSwitcher;
    bool _hasAdSwitcher = false;

    BOOST_DESCRIBE_CLASS(ShopButtonInfoPanelLegacy, (ShopButtonInfoPanelBase), (), (),
                         (_textInfo, _textPrice, _imagePrice, _button, _buttonImage, _adsSprite, _adSwitcher))
};

// One look of a switchable panel. All its references are optional, and a missing one just skips
// that part.
class ShopButtonInfoSwitchableUiElement {
public:
    TextPanelTypes Type() const { return _type; }
    // Read on a match alone; it decides whether the panel's action button is visible for this
    // kind.
    bool ShouldVisibleButton() const { return _shouldVisibleButton; }
    void SwitchActivity(bool isActive) const {
        if (_switchable)
            _switchable->SwitchActivity(isActive);
    }
    void SetText(const std::string& text, const FormatArgs& values) const {
        if (_text)
            _text->SetText(text, values);
    }
    void SwitchSelection(bool isSelected) const {
        if (_selectionSwitcher)
            _selectionSwitcher->SwitchActivity(isSelected);
    }

private:
    TextPanelTypes _type = TextPanelTypes::Info;
    // The first follows the kind of panel and the second follows the selection, so the two are
    // switched independently.
    Ref<SwitchableUiElementBase> _switchable, _selectionSwitcher;
    Ref<TextUniversal> _text;
    bool _shouldVisibleButton = true;

    BOOST_DESCRIBE_CLASS(ShopButtonInfoSwitchableUiElement, (), (), (),
                         (_type, _switchable, _selectionSwitcher, _text, _shouldVisibleButton))
};

/// One element for each kind of panel, of which it shows the matching ones.
class ShopButtonInfoSwitchable : public ShopButtonInfoPanelBase {
public:
    void SetTextPanel(TextPanelTypes type, const std::string& text, const FormatArgs& values) override;
    void SwitchSelection(bool isSelected) override;

private:
    Ref<Button> _actionButton;
    std::vector<ShopButtonInfoSwitchableUiElement> _elements;

    BOOST_DESCRIBE_CLASS(ShopButtonInfoSwitchable, (ShopButtonInfoPanelBase), (), (), (_actionButton, _elements))
};

// Base of the shop buttons. It reports choices through events and leaves their wider effects to
// the listeners, while derived classes change what may be selected and which texts appear.
class ShopButtonBase : public Component {
public:
    /// Seconds of real time between opening a social page and granting its skin.
    static constexpr float GetSocialSkinRewardDelay = 1.0f;

    // Raised by the action button when the skin is already in use.
    Event<> OnPlayButtonClicked;
    Event<Ref<ShopButtonBase>> OnButtonSelected;
    // Carries the impact and the sound for opening a skin. The button plays neither of them and
    // does not equip the skin here, so that falls to whoever listens.
    Event<Ref<ShopButtonBase>, ImpactFeedback, Ref<AudioSystemUnit>> OnUseSkin;
    // Raised when the balance changes in the currency that a locked skin costs, since it may have
    // become affordable or too dear.
    Event<> OnGetTypeElementRefresh;

    // Asked on a click, before SelectButton. A selection made by code does not pass through it.
    virtual bool CanSelect() { return true; }
    virtual bool CanNotify();
    virtual void Create();
    virtual void SetSkin(Ref<ISkinReward> skin);
    virtual void SwitchSelectionState(bool isSelected);
    virtual void SelectButton(bool isManualSelect);
    virtual void UpdateButton();
    virtual void MakeActionWithButton();
    virtual void UpdateButtonLocked();
    virtual void UpdateButtonUnlocked(bool isOverride);
    virtual void UpdateButtonUsed(bool isOverride);

    void Show();
    void Hide();
    void RefreshButton();
    void RefreshNew();
    void PlayFindAnimation();
    bool TryGetUrlSkin(SocialUrlType type);
    void TryGetSocialSkinReward(SocialUrlType type, SkinValue value, Action callback);

    const Ref<ISkinReward>& Skin() const { return _skin; }
    bool IsActive() const { return _isActive; }
    // The state stored by the last RefreshButton, Locked before the first one. Ask the skin for
    // the live state.
    SkinState CurrentState() const { return _currentState; }
    const Ref<Button>& ActionButton() const { return _actionButton; }

protected:
    ShopButtonInfoPanelBase& InfoPanel() const { return *_infoPanel; }
    void RaiseUseSkin() { OnUseSkin.Raise(this, _openImpact, _openSound); }

private:
    void OnSelectButtonClicked();
    void OnActionButtonClicked() { MakeActionWithButton(); }
    // The update data is not needed: listeners are told that something changed and can call
    // CanNotify again.
    void OnMoneyBalanceRefresh(CurrencyUpdateData) { OnGetTypeElementRefresh.Raise(); }
    void SkinOnOnNewChangedEvent() { RefreshNew(); }
    void SubscribeCurrency(bool isSubscribed);
    /// The handler of the currency that the skin's main requirement is paid in, if it is one.
    ICurrencyHandler* PriceCurrency() const;
    void ShowInAppPrice(const Ref<InAppInfo>& product);

    Ref<SceneObject> _rootTransform;
    Ref<Image> _skinImage;
    Ref<SwitchableUiElementBase> _switchableUiBackground;
    Ref<ShopButtonStateSwitcher> _stateSwitcher;
    Required<Button> _selectButton;
    Ref<Button> _actionButton;
    Required<ShopButtonInfoPanelBase> _infoPanel;
    TweenInfo _findAnimationInfo;
    Ref<CanvasGroup> _findCanvasGroup;
    Ref<SwitchableUiImageElement> _skinImageActivitySwitcher;
    // Local position of the root while the skin is selected; unselected it is zero.
    Vector3 _selectionOffset{};
    GameObjectsSwitcher _selectionSwither, _unlockedSwitcher, _newSwitcher;
    ImpactFeedback _selectImpact = ImpactFeedback::Medium;
    Ref<AudioSystemUnit> _selectSound;
    ImpactFeedback _openImpact = ImpactFeedback::None;
    Ref<AudioSystemUnit> _openSound;

    // From here on the fields are run-time state, filled by Create, SetSkin and later calls.
    Ref<ISkinReward> _skin;
    bool _isActive = false;
    bool _hasStateSwitcher = false;
    // Kept so that a new find animation can stop the one before it.
    Tween _findTween;
    std::vector<Ref<IScreenComponent>> _screenComponents;
    SkinState _currentState = SkinState::Locked;
    /// The product whose missing catalogue entry was already reported.
    Ref<InAppInfo> _reportedMissingProduct;
    /// A follow whose skin is still to come.
    bool _isSocialRewardPending = false;

    // Lists the fields that are set up in content. Run-time state is left out, so reflection does
    // not see it.
    BOOST_DESCRIBE_CLASS(ShopButtonBase, (Component), (), (),
                         (_rootTransform, _skinImage, _switchableUiBackground, _stateSwitcher, _selectButton,
                          _actionButton, _infoPanel, _findAnimationInfo, _findCanvasGroup, _skinImageActivitySwitcher,
                          _selectionOffset, _selectionSwither, _unlockedSwitcher, _newSwitcher, _selectImpact,
                          _selectSound, _openImpact, _openSound))
};

/// Selecting an owned skin equips it; a locked one cannot be selected.
class HorizontalShopButton : public ShopButtonBase {
public:
    bool CanSelect() override;
    void SelectButton(bool isManualSelect) override;

    BOOST_DESCRIBE_CLASS(HorizontalShopButton, (ShopButtonBase), (), (), ())
};

/// Any skin can be selected, and the selected one shows its action.
class VerticalShopButton : public ShopButtonBase {
public:
    void SwitchSelectionState(bool isSelected) override;
    void UpdateButtonUnlocked(bool isOverride) override;
    void UpdateButtonUsed(bool isOverride) override;

    BOOST_DESCRIBE_CLASS(VerticalShopButton, (ShopButtonBase), (), (), ())
};

// Adds no behaviour of its own to the horizontal button.
class ExampleSkinShopButton : public HorizontalShopButton {
    BOOST_DESCRIBE_CLASS(ExampleSkinShopButton, (HorizontalShopButton), (), (), ())
};

} // namespace framework
