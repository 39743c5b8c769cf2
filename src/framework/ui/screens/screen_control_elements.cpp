/*
 * Brings control elements into view in a chain. TryShow hides an element and counts those it waits
 * for; each OnShown lowers the count, and at zero the virtual Show runs, whose report in turn
 * releases the elements that wait for this one. The animated kind puts delays around its triggers,
 * and the scaling kind withholds its report until the tween has ended.
 */
#include "framework/ui/screens/screen_control_elements.h"

#include "engine/tween/tweens.h"
#include "framework/runtime/delay_manager.h"

namespace framework {

void ScreenControlElementBase::WhenLoaded() {
    if (!_canvasGroup)
        _canvasGroup = GetComponent<CanvasGroup>();
    if (!_canvasGroup)
        throw ContentError("a control element needs a CanvasGroup");
}

void ScreenControlElementBase::TryShow() {
    ForceSwitchAvailability(false);
    // Drops the count and handlers of an earlier TryShow, which would otherwise be counted twice.
    StopWaiting();
    for (const Ref<ScreenControlElementBase>& element : _waitElements) {
        // An element that is already shown or cannot show might never raise OnShown, and the wait
        // would not end.
        if (!element->_isShowed && element->CanShow()) {
            ++_waitTargetCount;
            element->OnShown.Add(this, &ScreenControlElementBase::HandleWaitElementShown);
        }
    }
    // With two listed elements both shown already, the count is 0 and the list is not empty, so
    // the additional delay applies; an empty list gives false.
    _isSkipWaitElements = _waitTargetCount == 0 && !_waitElements.empty();
    TryFinishStartShow();
}

void ScreenControlElementBase::TryFinishStartShow() {
    if (_waitTargetCount == 0)
        Show();
}

void ScreenControlElementBase::HandleWaitElementShown(Ref<ScreenControlElementBase> element) {
    element->OnShown.Remove(this, &ScreenControlElementBase::HandleWaitElementShown);
    if (--_waitTargetCount == 0)
        Show();
}

void ScreenControlElementBase::Show() {
    if (!CanShow())
        return;
    ForceSwitchAvailability(true);
    TryInvokeShowEvent();
}

void ScreenControlElementBase::TryInvokeShowEvent() {
    if (!CanShown())
        return;
    // Set before the handlers run, so a TryShow made from one of them does not wait for this
    // element.
    _isShowed = true;
    OnShown.Raise(this);
    OnShown.Clear();
}

void ScreenControlElementBase::Hide() {
    _isShowed = false;
    ForceSwitchAvailability(false);
    StopWaiting();
}

void ScreenControlElementBase::StopWaiting() {
    _waitTargetCount = 0;
    for (const Ref<ScreenControlElementBase>& element : _waitElements)
        element->OnShown.Remove(this, &ScreenControlElementBase::HandleWaitElementShown);
}

void ScreenControlElementBase::ForceSwitchAvailability(bool isActive) {
    _canvasGroup->SetInteractable(isActive);
    _canvasGroup->SetAlpha(isActive ? 1 : 0);
}

void AnimatedScreenControlElement::TryShow() {
    // Left running, the old hide would end in the base Hide and cancel the wait that starts below.
    if (_hideCoroutine.IsRunning()) {
        StopPendingSteps();
        ScreenControlElementBase::Hide();
    }
    ScreenControlElementBase::TryShow();
}

void AnimatedScreenControlElement::Show() {
    StopPendingSteps();
    const auto appear = [this] {
        FinishShow();
        ScreenControlElementBase::Show();
    };
    // A show delay of 0.2 with 0.3 additional gives 0.5 after a skipped wait, else 0.2.
    const float delay = _showDelay + (HasSkippedWaiting() ? _additionalShowDelay : 0);
    _showCoroutine = DelayManager::Instance()->ExecuteInTimeUnscaled(delay, {this, appear});
}

void AnimatedScreenControlElement::FinishShow() {
    _animator->SetTrigger("Show");
}

void AnimatedScreenControlElement::Hide() {
    StopPendingSteps();
    _hideCoroutine = DelayManager::Instance()->ExecuteRoutine(HideSteps());
}

Routine AnimatedScreenControlElement::HideSteps() {
    co_await Wait::RealSeconds(_hideStartDelay);
    _animator->SetTrigger("Hide");
    co_await Wait::RealSeconds(_hideDuration);
    ScreenControlElementBase::Hide();
}

void AnimatedScreenControlElement::StopPendingSteps() {
    _showCoroutine.Stop();
    _hideCoroutine.Stop();
}

void TweenScaleScreenControlElement::Show() {
    // Set first, so CanShown is false and the base Show makes the element available without
    // reporting it; the tween's end does that.
    _isPlaying = true;
    ScreenControlElementBase::Show();
    GetSceneObject().SetLocalScale(Vector3(_startValue));
    const float delay = _delay + (HasSkippedWaiting() ? _additionalShowDelay : 0);
    _delayedStart =
        DelayManager::Instance()->ExecuteInTimeUnscaled(delay, {this, &TweenScaleScreenControlElement::StartTweener});
}

void TweenScaleScreenControlElement::StartTweener() {
    StopTweener();
    const auto finish = [this] {
        _isPlaying = false;
        TryInvokeShowEvent();
    };
    _tweener = Tweens::Scale(&GetSceneObject(), _endValue, _showDuration)
                   .SetEase(_showCurve)
                   .SetUnscaled(_shouldIgnoreTimeScale)
                   .OnComplete({this, finish});
}

void TweenScaleScreenControlElement::Hide() {
    ScreenControlElementBase::Hide();
    _delayedStart.Stop();
    StopTweener();
}

} // namespace framework
