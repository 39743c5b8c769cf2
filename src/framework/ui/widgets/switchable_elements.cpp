/*
 * Carries out the switches, each element turning the bool it receives into changes to a component,
 * a list of components or an animation. Elements with a default target resolve it on loading and
 * use it unchecked afterwards, so loading must come before the first switch. The clickable classes
 * at the end keep a callback and a question, and pass the answer to an element when shown and
 * after each click.
 */
#include "framework/ui/widgets/switchable_elements.h"

namespace framework {

namespace {

// Fills an empty reference from the owner's object. Throwing here reports a wrong set-up at
// loading, where a null reference would otherwise surface only at the first switch.
template <class T>
void DefaultToOwn(const Component& owner, Ref<T>& component) {
    if (!component)
        component = owner.GetComponent<T>();
    if (!component)
        throw ContentError("there is no " + TypeName<T>() + " to switch");
}

} // namespace

void SwitchableUiAnimator::WhenLoaded() {
    DefaultToOwn(*this, _animator);
}

void SwitchableUiAnimator::SetActivity(bool isActive) {
    _animator->SetEnabled(isActive);
    if (!isActive)
        return;
    // Follows the enabling, and is skipped when switching off. The step takes no time and comes
    // after Rebind, so that it works on the restarted state.
    _animator->Rebind();
    _animator->Advance(0);
}

void SwitchableUiBehaviourElement::SetActivity(bool isActive) {
    for (const auto& behaviour : _behaviours)
        behaviour->SetEnabled(isActive);
}

void SwitchableUiButtonElement::WhenLoaded() {
    DefaultToOwn(*this, _button);
}

void SwitchableUiButtonElement::SetActivity(bool isActive) {
    // None matches no branch, so an element left at its default changes nothing.
    if (_switchType == SwitchType::Enabling)
        _button->SetEnabled(isActive);
    else if (_switchType == SwitchType::Interactable)
        _button->SetInteractable(isActive);
    else if (_switchType == SwitchType::Activity)
        _button->SetActive(isActive);
}

void SwitchableUiCanvasGroupElement::WhenLoaded() {
    DefaultToOwn(*this, _canvasGroup);
}

void SwitchableUiDynamicElement::ApplySwitch(bool value, bool isForce) {
    if (value)
        _sequence.Show({}, isForce);
    else
        _sequence.Hide({}, isForce);
}

void SwitchableUiDynamicElement::WhenCreated() {
    _sequence.Create();
    // Recorded so that a first switch to this same value counts as no change.
    _isActive = _defaultValue;
    ApplySwitch(_defaultValue, true);
}

void SwitchableUiDynamicElement::SetActivity(bool isActive) {
    // The exchange stores the new state and returns the old, so the state is kept even when
    // nothing plays. With _shouldUseOnlyChange set, true after true plays nothing and true after
    // false plays the show.
    if (std::exchange(_isActive, isActive) != isActive || !_shouldUseOnlyChange)
        ApplySwitch(isActive);
}

void SwitchableUiDynamicScaleButtonElement::SetActivity(bool isActive) {
    for (const auto& component : _dynamicScaleComponents)
        component->SetEnabled(isActive);
}

void SwitchableUiGroupElement::SetActivity(bool isActive) {
    // Goes through SwitchActivity so that each member's own inversion counts: when the group gets
    // true, an inverted member is set to false.
    for (const auto& element : _switchableUiElements)
        element->SwitchActivity(isActive);
}

void SwitchableUiImageElement::SetupCustomSprites(Ref<Sprite> enableSprite, Ref<Sprite> disableSprite) {
    SetupEnabledSprite(std::move(enableSprite));
    SetupDisabledSprite(std::move(disableSprite));
}

void SwitchableUiImageElement::WhenLoaded() {
    DefaultToOwn(*this, _image);
}

void SwitchableUiImageElement::SetActivity(bool isActive) {
    // Separate tests, not a chain, because the type is a set of flags and several aspects may
    // switch together.
    if (HasFlag(_type, SwitchType::Color))
        _image->SetColor(isActive ? _enableColor : _disableColor);
    if (HasFlag(_type, SwitchType::Sprite))
        _image->SetSprite(isActive ? _enableSprite : _disableSprite);
    if (HasFlag(_type, SwitchType::RaycastTarget))
        _image->SetRaycastTarget(isActive);
}

void SwitchableUiImpactButtonElement::WhenLoaded() {
    DefaultToOwn(*this, _impactButton);
}

void SwitchableUiImpactScriptableButtonElement::WhenLoaded() {
    DefaultToOwn(*this, _impactButton);
}

void SwitchableUiTextElement::WhenLoaded() {
    DefaultToOwn(*this, _textUniversal);
}

void SwitchableUiTextElement::SetActivity(bool isActive) {
    if (HasFlag(_type, SwitchType::Color))
        _textUniversal->SetColor(isActive ? _enableColor : _disableColor);
    if (HasFlag(_type, SwitchType::Text))
        _textUniversal->SetText(isActive ? _enableText : _disableText);
    // Struck through while off, hence the negation.
    if (HasFlag(_type, SwitchType::StrikeThrough))
        _textUniversal->SetStrikeThrough(!isActive);
}

void SwitchableUiImage::WhenLoaded() {
    DefaultToOwn(*this, _button);
}

void SwitchableUiImage::Initialize(Action clickCallback, IsActive activeDelegate) {
    _clickCallback = std::move(clickCallback);
    _activeDelegate = std::move(activeDelegate);
}

// Brings the state up to date, then subscribes. Hide is called by its qualified name, so that an
// override does not run, and removes an earlier subscription, with which one click could run the
// callback twice.
void SwitchableUiImage::Show() {
    Refresh();
    // A screen may be shown again without having been hidden.
    SwitchableUiImage::Hide();
    _button->OnClick.Add(this, &SwitchableUiImage::Click);
}

void SwitchableUiImage::Refresh() {
    // With no question there is no answer to show, and the element stays as it is.
    if (_activeDelegate)
        Refresh(_activeDelegate());
}

void SwitchableUiImage::Refresh(bool isActive) {
    if (_switchableUiElement)
        _switchableUiElement->SwitchActivity(isActive);
}

void SwitchableUiImage::Click() {
    // A copy, since the click may replace it.
    Action{_clickCallback}();
    // Asked after the callback, so that the answer takes in what the click changed.
    Refresh();
}

// Reached through the virtual call in the overload that asks the question, so the words follow
// every answer without a subscription of their own.
void SwitchableUiButton::Refresh(bool isActive) {
    SwitchableUiImage::Refresh(isActive);
    _text->SetText(isActive ? _enabledText : _disabledText);
    _text->SetColor(isActive ? _enabledColor : _disabledColor);
}

} // namespace framework
