// The kinds of switchable element. One that works on a single component takes that on its own object by default.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/ui/animation/dynamic_show_hide_ui_elements_sequence.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/ui/widgets/pointer_components.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

/// Switching on restarts the animator.
class SwitchableUiAnimator : public SwitchableUiElementBase {
    // SetActivity dereferences the animator unchecked and relies on this having filled it in.
    void WhenLoaded() override;
    void SetActivity(bool isActive) override;

    Ref<Animator> _animator;

    BOOST_DESCRIBE_CLASS(SwitchableUiAnimator, (SwitchableUiElementBase), (), (), (_animator))
};

// Enables or disables a chosen list of components with one switch. Unlike the elements for a
// single component it has no default target, so an empty list switches nothing.
class SwitchableUiBehaviourElement : public SwitchableUiElementBase {
    void SetActivity(bool isActive) override;

    std::vector<Required<Component>> _behaviours;

    BOOST_DESCRIBE_CLASS(SwitchableUiBehaviourElement, (SwitchableUiElementBase), (), (), (_behaviours))
};

// Switches one aspect of a button: whether the component is enabled, whether it is interactable,
// or whether it is active.
class SwitchableUiButtonElement : public SwitchableUiElementBase {
public:
    // Plain values, not flags as in the image and text elements: exactly one applies.
    enum class SwitchType { None, Enabling, Interactable, Activity };
    BOOST_DESCRIBE_NESTED_ENUM(SwitchType, None, Enabling, Interactable, Activity)

private:
    void WhenLoaded() override;
    void SetActivity(bool isActive) override;

    Ref<Button> _button;
    // Content has to choose a type, since the default leaves the button alone.
    SwitchType _switchType = SwitchType::None;

    BOOST_DESCRIBE_CLASS(SwitchableUiButtonElement, (SwitchableUiElementBase), (), (), (_button, _switchType))
};

/// Dims a group, which still takes touches.
class SwitchableUiCanvasGroupElement : public SwitchableUiElementBase {
    void WhenLoaded() override;
    void SetActivity(bool isActive) override { _canvasGroup->SetAlpha(isActive ? _enabledAlpha : _disabledAlpha); }

    Ref<CanvasGroup> _canvasGroup;
    // By default the off state stays half visible; hiding the group takes an alpha of 0.
    float _enabledAlpha = 1, _disabledAlpha = 0.5f;

    BOOST_DESCRIBE_CLASS(SwitchableUiCanvasGroupElement, (SwitchableUiElementBase), (), (),
                         (_canvasGroup, _enabledAlpha, _disabledAlpha))
};

/// Plays a show or a hide animation.
class SwitchableUiDynamicElement : public SwitchableUiElementBase {
public:
    // Plays whatever the current state is, and does not record the value in _isActive. The next
    // switch is therefore still compared with the last value that came through SetActivity, or
    // with the default.
    void ApplySwitch(bool value, bool isForce = false);

private:
    void WhenCreated() override;
    // Closes the sequence but keeps _isActive, so after enabling, a switch to the same value still
    // counts as no change.
    void WhenDisabled() override { _sequence.Close(); }
    void SetActivity(bool isActive) override;

    DynamicShowHideUiElementsSequence _sequence;
    // The state from creation on. It goes straight to ApplySwitch, so the base's inversion does
    // not apply to it: true means shown even on an inverted element.
    bool _defaultValue = true;
    /// False to play again when the state is the same.
    bool _shouldUseOnlyChange = true;
    // The last state after inversion, which SetActivity compares with the new one. It is set at
    // run time and so is not among the described members.
    bool _isActive = false;

    BOOST_DESCRIBE_CLASS(SwitchableUiDynamicElement, (SwitchableUiElementBase), (), (),
                         (_sequence, _defaultValue, _shouldUseOnlyChange))
};

// Enables or disables the listed scale components and touches nothing else of the button.
class SwitchableUiDynamicScaleButtonElement : public SwitchableUiElementBase {
    void SetActivity(bool isActive) override;

    std::vector<Required<DynamicScaleComponent>> _dynamicScaleComponents;

    BOOST_DESCRIBE_CLASS(SwitchableUiDynamicScaleButtonElement, (SwitchableUiElementBase), (), (),
                         (_dynamicScaleComponents))
};

// Hands the state on, already inverted if the base is set so, to a switcher that is held by value
// and described as part of this element.
class SwitchableUiGoElement : public SwitchableUiElementBase {
    void SetActivity(bool isActive) override { _gameObjectsSwitcher.SwitchActivity(isActive); }

    GameObjectsSwitcher _gameObjectsSwitcher;

    BOOST_DESCRIBE_CLASS(SwitchableUiGoElement, (SwitchableUiElementBase), (), (), (_gameObjectsSwitcher))
};

// Passes one state to several elements, so that code with a single reference can switch different
// aspects together. Groups may be nested, but one that reached itself would recurse without end.
class SwitchableUiGroupElement : public SwitchableUiElementBase {
    void SetActivity(bool isActive) override;

    std::vector<Required<SwitchableUiElementBase>> _switchableUiElements;

    BOOST_DESCRIBE_CLASS(SwitchableUiGroupElement, (SwitchableUiElementBase), (), (), (_switchableUiElements))
};

// Switches an image's colour, sprite and raycast target in any combination. Only the aspects named
// in the type are written, so the others keep what was set elsewhere.
class SwitchableUiImageElement : public SwitchableUiElementBase {
public:
    // Powers of two, so that values combine: Color with RaycastTarget is 1 | 4 = 5, which leaves
    // the sprite alone.
    enum class SwitchType { None = 0, Color = 1, Sprite = 2, RaycastTarget = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(SwitchType, None, Color, Sprite, RaycastTarget)
    friend void EnableFlags(SwitchType);

    SwitchType Type() const { return _type; }
    // Before loading this is empty unless content assigned an image, since the default is looked
    // up only then.
    const Ref<Image>& GetImage() const { return _image; }

    /// New sprites show at the next switch.
    void SetupEnabledSprite(Ref<Sprite> sprite) { _enableSprite = std::move(sprite); }
    void SetupDisabledSprite(Ref<Sprite> sprite) { _disableSprite = std::move(sprite); }
    // Replaces both sprites, so an empty argument also drops the earlier one.
    void SetupCustomSprites(Ref<Sprite> enableSprite, Ref<Sprite> disableSprite);

private:
    void WhenLoaded() override;
    void SetActivity(bool isActive) override;

    Ref<Image> _image;
    SwitchType _type = SwitchType::None;
    // Both start white, so with Color in the type and no colours chosen, on and off look the same.
    Color _enableColor = Color::White(), _disableColor = Color::White();
    Ref<Sprite> _enableSprite, _disableSprite;

    BOOST_DESCRIBE_CLASS(SwitchableUiImageElement, (SwitchableUiElementBase), (), (),
                         (_image, _type, _enableColor, _disableColor, _enableSprite, _disableSprite))
};

/// Chooses what a click sounds and feels like.
class SwitchableUiImpactButtonElement : public SwitchableUiElementBase {
    void WhenLoaded() override;
    void SetActivity(bool isActive) override {
        _impactButton->SetImpactInfo(isActive ? _enableImpact : _disableImpact);
    }

    Ref<ImpactButton> _impactButton;
    // Held by value, so each element has its own settings.
    GameImpactInfo _enableImpact, _disableImpact;

    BOOST_DESCRIBE_CLASS(SwitchableUiImpactButtonElement, (SwitchableUiElementBase), (), (),
                         (_impactButton, _enableImpact, _disableImpact))
};

// The counterpart of the element above for a button that takes its impact by reference, which lets
// several elements refer to the same impact object.
class SwitchableUiImpactScriptableButtonElement : public SwitchableUiElementBase {
    void WhenLoaded() override;
    void SetActivity(bool isActive) override {
        _impactButton->SetImpactInfo(isActive ? _enableImpact : _disableImpact);
    }

    Ref<ImpactScriptableButton> _impactButton;
    Required<ScriptableImpactInfo> _enableImpact, _disableImpact;

    BOOST_DESCRIBE_CLASS(SwitchableUiImpactScriptableButtonElement, (SwitchableUiElementBase), (), (),
                         (_impactButton, _enableImpact, _disableImpact))
};

// Switches a text's colour, wording and strike-through in any combination; aspects outside the
// type are left untouched.
class SwitchableUiTextElement : public SwitchableUiElementBase {
public:
    // Combined as flags: Text with StrikeThrough is 2 | 4 = 6, which changes the wording and
    // strikes it through when off, and keeps the colour.
    enum class SwitchType { None = 0, Color = 1, Text = 2, StrikeThrough = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(SwitchType, None, Color, Text, StrikeThrough)
    friend void EnableFlags(SwitchType);

    SwitchType Type() const { return _type; }
    // May be false before loading even if the object has a text. After a successful loading it is
    // true, because a missing one throws.
    bool HasText() const { return static_cast<bool>(_textUniversal); }

private:
    void WhenLoaded() override;
    void SetActivity(bool isActive) override;

    Ref<TextUniversal> _textUniversal;
    SwitchType _type = SwitchType::None;
    Color _enableColor = Color::White(), _disableColor = Color::White();
    /// Terms.
    std::string _enableText, _disableText;

    BOOST_DESCRIBE_CLASS(SwitchableUiTextElement, (SwitchableUiElementBase), (), (),
                         (_textUniversal, _type, _enableColor, _disableColor, _enableText, _disableText))
};

/// A button that asks a question after each click, and shows the answer.
class SwitchableUiImage : public Component, public IScreenComponent {
public:
    using IsActive = std::function<bool()>;

    using IScreenComponent::Initialize;
    /// Either may be empty.
    void Initialize(Action clickCallback, IsActive activeDelegate);
    void Show() override;
    // Show calls this as well, so it also runs when nothing is subscribed.
    void Hide() override { _button->OnClick.Remove(this, &SwitchableUiImage::Click); }
    void Refresh();
    // Shows a given answer without asking. The overload without an argument ends here too, which
    // makes this the one place to override for showing more.
    virtual void Refresh(bool isActive);

    void WhenLoaded() override;

private:
    void Click();

    Ref<Button> _button;
    /// A button that is asked no question needs none.
    Ref<SwitchableUiElementBase> _switchableUiElement;
    Action _clickCallback;
    // Asked anew at every Show, Refresh and click; the answer is not kept, so a change elsewhere
    // shows only after one of these.
    IsActive _activeDelegate;

    BOOST_DESCRIBE_CLASS(SwitchableUiImage, (Component), (), (), (_button, _switchableUiElement))
};

/// Also shows the answer in words, which are not translated.
class SwitchableUiButton : public SwitchableUiImage {
public:
    using SwitchableUiImage::Refresh;
    // This override would hide the overload without an argument, were it not for the using
    // declaration above.
    void Refresh(bool isActive) override;

private:
    // Required, so it is written without a test, whereas the element of the base may be absent.
    Required<Label> _text;
    std::string _enabledText, _disabledText;
    Color _enabledColor = Color::White(), _disabledColor = Color::White();

    BOOST_DESCRIBE_CLASS(SwitchableUiButton, (SwitchableUiImage), (), (),
                         (_text, _enabledText, _disabledText, _enabledColor, _disabledColor))
};

} // namespace framework
