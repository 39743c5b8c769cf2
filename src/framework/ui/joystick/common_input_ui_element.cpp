/*
 * Falls back to the object's own rect transform on load, and turns a direction and length into the
 * stick's offset inside its ring.
 */
#include "framework/ui/joystick/common_input_ui_element.h"

namespace framework {

void CommonInputUiElementBase::WhenLoaded() {
    if (!_rectTransform)
        _rectTransform = &RectTransform::Require(GetSceneObject());
}

void CommonInputUiElementDrag::SetDirection(Vector2 direction, float magnitude) {
    const float radius = _backgroundImage->GetRectTransform().Size().x / 2;
    // In a ring 200 wide the radius is 100, so a magnitude of 250 moves the stick by 100.
    const float length = std::clamp(magnitude, 0.0f, radius);
    _stick->SetLocalPosition({direction * length, 0});
}

} // namespace framework
