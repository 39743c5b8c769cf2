/*
 * Sweeps a marker along a track on one or both axes, starting over when a sweep completes, and
 * reports how far along it is.
 */
#include "framework/ui/widgets/ping_pong_ui_element.h"

#include "engine/tween/tweens.h"

namespace framework {

void PingPongUiElement::StartMoving() {
    StopMoving();
    const float half = _sizeOffset / 2;
    for (int axis : {0, 1}) {
        if (!HasFlag(_axis, axis == 0 ? VectorAxis::X : VectorAxis::Y))
            continue;
        auto place = [this, axis](float value) {
            // Reads the position anew and changes one axis, so tweens on both axes do not undo
            // each other.
            Vector2 position = _target->AnchoredPosition();
            position[axis] = value;
            _target->SetAnchoredPosition(position);
        };
        place(half);
        // A track of 300 with an offset of 20 gives a sweep from 10 to 290, which Progress maps to
        // 0 and 1.
        _tweeners[axis] = Tweens::FromTo(this, half, _rootRect->SizeDelta()[axis] - half, _duration, place)
                              .SetEase(_curve)
                              .OnComplete({this, &PingPongUiElement::StartMoving});
    }
}

void PingPongUiElement::StopMoving() {
    for (const Tween& tween : _tweeners)
        tween.Kill();
}

float PingPongUiElement::Progress() const {
    // Without an axis there is no sweep to measure, and the answer is a full 1.
    if (!HasAnyFlag(_axis, VectorAxis::X | VectorAxis::Y))
        return 1;
    const int axis = HasFlag(_axis, VectorAxis::X) ? 0 : 1;
    return (_target->AnchoredPosition()[axis] - _sizeOffset / 2) / (_rootRect->SizeDelta()[axis] - _sizeOffset);
}

} // namespace framework
