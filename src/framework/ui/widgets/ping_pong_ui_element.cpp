#include "framework/ui/widgets/timed_elements.h"

#include "engine/tween/tweens.h"

namespace framework {

void PingPongUiElement::StartMoving() {
    StopMoving();
    const float half = _sizeOffset / 2;
    for (int axis : {0, 1}) {
        if (!HasFlag(_axis, axis == 0 ? VectorAxis::X : VectorAxis::Y))
            continue;
        auto place = [this, axis](float value) {
            Vector2 position = _target->AnchoredPosition();
            position[axis] = value;
            _target->SetAnchoredPosition(position);
        };
        place(half);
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
    if (!HasAnyFlag(_axis, VectorAxis::X | VectorAxis::Y))
        return 1;
    const int axis = HasFlag(_axis, VectorAxis::X) ? 0 : 1;
    return (_target->AnchoredPosition()[axis] - _sizeOffset / 2) / (_rootRect->SizeDelta()[axis] - _sizeOffset);
}

void DelayedShowUiElement::Show() {
    if (_isAutomaticControl)
        ShowElement();
}

void DelayedShowUiElement::ChangeVisibility(bool isVisible, float delay, float duration) {
    StopTweeners();
    const Ref<CanvasGroup> group = _canvasGroup ? _canvasGroup : GetComponent<CanvasGroup>();
    const float end = isVisible ? 1 : 0;
    group->SetInteractable(!isVisible);
    group->SetAlpha(1 - end);
    auto fade = [=, this] {
        group->SetInteractable(isVisible);
        _showTweener = Tweens::FromTo(this, 1 - end, end, duration, {group, &CanvasGroup::SetAlpha}).SetUnscaled();
    };
    _showTweener = Tweens::NewSequence(this).AppendInterval(delay).SetUnscaled().OnComplete({this, fade});
}

} // namespace framework
