/*
 * Fades a canvas group in or out after a wait, as two tweens run one after the other.
 */
#include "framework/ui/widgets/delayed_show_ui_element.h"

#include "engine/tween/tweens.h"

namespace framework {

void DelayedShowUiElement::Show() {
    if (_isAutomaticControl)
        ShowElement();
}

void DelayedShowUiElement::ChangeVisibility(bool isVisible, float delay, float duration) {
    StopTweeners();
    const Ref<CanvasGroup> group = _canvasGroup ? _canvasGroup : GetComponent<CanvasGroup>();
    const float end = isVisible ? 1 : 0;
    // The wait shows the opposite state: with a delay of 2 and a duration of 0.5, an element being
    // shown stays invisible and untouchable for 2 seconds, accepts touches as the fade starts, and
    // is opaque at 2.5.
    group->SetInteractable(!isVisible);
    group->SetAlpha(1 - end);
    auto fade = [=, this] {
        group->SetInteractable(isVisible);
        _showTweener = Tweens::FromTo(this, 1 - end, end, duration, {group, &CanvasGroup::SetAlpha}).SetUnscaled();
    };
    _showTweener = Tweens::NewSequence(this).AppendInterval(delay).SetUnscaled().OnComplete({this, fade});
}

} // namespace framework
