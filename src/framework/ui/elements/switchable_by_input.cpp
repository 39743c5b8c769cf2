/*
 * Turns pointer events into a pressed or released look. Show subscribes to the input reader, a
 * touch applies the pressed state at once, and a release starts a timer that undoes it. Each new
 * event first calls the virtual StopAll, so a pending timer or a running colour tween cannot act
 * on top of the newer state.
 */
#include "framework/ui/elements/switchable_by_input.h"

#include "engine/ui/ui_tweens.h"
#include "framework/runtime/delay_manager.h"

namespace framework {

void InputDrivenUiElement::Show() {
    // A screen may be shown again without having been hidden.
    StopListening();
    _inputReader->Initialize();
    _inputReader->OnPointerDownEvent.Add(this, &InputDrivenUiElement::HearDown);
    _inputReader->OnPointerUpEvent.Add(this, &InputDrivenUiElement::HearUp);
}

void InputDrivenUiElement::Hide() {
    StopListening();
    _inputReader->Dispose();
    // A timer left running would change the element after its screen was hidden.
    StopAll();
}

void InputDrivenUiElement::HearDown() {
    StopAll();
    ShowPressed(true);
}

void InputDrivenUiElement::HearUp() {
    StopAll();
    if (ReleaseDelay() > 0)
        _delayTimer = DelayManager::Instance()->ExecuteInTime(ReleaseDelay(), {this, [this] { ShowPressed(false); }});
}

void InputDrivenUiElement::StopListening() {
    _inputReader->OnPointerDownEvent.RemoveAll(this);
    _inputReader->OnPointerUpEvent.RemoveAll(this);
}

void SwitchableByInputUiElement::Show() {
    InputDrivenUiElement::Show();
    SwitchActivity(ShouldShowOnDefault());
}

void ComplexSwitchableByInputImpl::SwitchActivity(bool isActive, bool isAnimate) {
    // Refresh stores a new tween or sets the state directly, so the earlier tween has to be killed
    // before it, or both would drive the same target.
    StopAll();
    Refresh(isActive, isAnimate);
}

void ImageColorComplexSwitchableByInputImpl::Refresh(bool isActive, bool isAnimate) {
    const Color color = isActive ? _activeColor : _disabledColor;
    if (isAnimate)
        _tweener = UiTweens::Tint(_image, color, isActive ? _showDuration : _hideDuration);
    else
        _image->SetColor(color);
}

void ComplexSwitchableByInputUiElement::WhenLoaded() {
    // The other methods use _impl without a check, so absent content is reported at loading.
    if (!_impl)
        throw ContentError("\"impl\" is required");
}

void ComplexSwitchableByInputUiElement::Show() {
    InputDrivenUiElement::Show();
    _impl->Show();
    // The default is applied as it stands, without _inverse, and without animation.
    SwitchActivity(ShouldShowOnDefault(), false);
}

void ComplexSwitchableByInputUiElement::Hide() {
    _impl->Hide();
    // The base Hide calls StopAll, which is overridden here, so the implementation's tween is
    // killed too.
    InputDrivenUiElement::Hide();
}

void ComplexSwitchableByInputUiElement::StopAll() {
    InputDrivenUiElement::StopAll();
    _impl->StopAll();
}

} // namespace framework
