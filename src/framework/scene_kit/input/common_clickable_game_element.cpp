/*
 * Takes a world button through press and release and hands both to one implementation. WhenLoaded
 * throws if there is none, so the later calls use it unchecked. ButtonDown initializes it, marks
 * the press, then calls Down and raises the event; ButtonUp disposes it before doing the same for
 * Up.
 */
#include "framework/scene_kit/input/common_clickable_game_element.h"

namespace framework {

Ref<CommonClickableGameElement> CommonClickableGameElementImplementation::ClickableGameElement() const {
    return _clickableGameElement ? _clickableGameElement : GetComponent<CommonClickableGameElement>();
}

void CommonClickableGameElementImplementation::Initialize() {
    _currentLayer = LayerInfo(EnumName(GetSceneObject().GetLayer()));
}

void CommonClickableGameElement::WhenLoaded() {
    if (!_implementation)
        _implementation = GetComponent<CommonClickableGameElementImplementation>();
    if (!_implementation)
        throw ContentError("a clickable element needs an implementation");
}

void CommonClickableGameElement::ButtonDown() {
    if (_isDown)
        return;
    Initialize();
    SetPressed(true);
    _implementation->Down();
    OnDownEvent.Raise();
}

void CommonClickableGameElement::ButtonUp() {
    if (!_isDown || _isUp)
        return;
    Dispose();
    SetPressed(false);
    _implementation->Up();
    OnUpEvent.Raise();
}

void CommonClickableGameElement::SetPressed(bool isPressed) {
    _isDown = isPressed;
    _isUp = !isPressed;
    if (_animator) {
        // Both are cleared first, so a trigger left over from a quick press and release cannot
        // fire late.
        _animator->ResetTrigger(Down);
        _animator->ResetTrigger(Up);
        _animator->SetTrigger(isPressed ? Down : Up);
    }
}

} // namespace framework
