// The buttons and panels of a screen that come into view one after another, each once those it waits for have.
#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "framework/framework.h"

namespace framework {

/// Appears as soon as its wait is over.
class ScreenControlElementBase : public Component {
public:
    /// Forgets its handlers once it has been raised.
    Event<Ref<ScreenControlElementBase>> OnShown;

    /// An element that is not active never appears, and is not waited for.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    bool CanShow() const { return GetSceneObject().IsActiveSelf() && _isActive; }
    /// Whether it may report now that it is shown.
    virtual bool CanShown() const { return true; }

    /// Hides it, and begins the wait.
    virtual void TryShow();
    virtual void Show();
    virtual void Hide();
    void ForceSwitchAvailability(bool isActive);

    void WhenLoaded() override;

protected:
    virtual void TryInvokeShowEvent();
    virtual void TryFinishStartShow();

    /// It lists elements to wait for, but found none of them still to come.
    bool HasSkippedWaiting() const { return _isSkipWaitElements; }

private:
    void HandleWaitElementShown(Ref<ScreenControlElementBase> element);
    void StopWaiting();

    /// By default the one on this object.
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Required<ScreenControlElementBase>> _waitElements;

    int _waitTargetCount = 0;
    bool _isSkipWaitElements = false;
    bool _isActive = true;
    bool _isShowed = false;

    BOOST_DESCRIBE_CLASS(ScreenControlElementBase, (Component), (), (), (_canvasGroup, _waitElements))
};

/// Comes and goes through the triggers "Show" and "Hide". Its delays are in real time.
class AnimatedScreenControlElement : public ScreenControlElementBase {
public:
    void TryShow() override;
    void Show() override;
    void Hide() override;

protected:
    virtual void FinishShow();

private:
    void StopPendingSteps();
    Routine HideSteps();

    float _showDelay = 0;
    /// Stands in for a wait that was skipped.
    float _additionalShowDelay = 0;
    Required<Animator> _animator;
    float _hideStartDelay = 0;
    float _hideDuration = 0;

    RoutineHandle _hideCoroutine, _showCoroutine;

    BOOST_DESCRIBE_CLASS(AnimatedScreenControlElement, (ScreenControlElementBase), (), (),
                         (_showDelay, _additionalShowDelay, _animator, _hideStartDelay, _hideDuration))
};

/// Grows into view, and reports when it has.
class TweenScaleScreenControlElement : public ScreenControlElementBase {
public:
    bool CanShown() const override { return CanShow() && !_isPlaying; }
    void Show() override;
    void Hide() override;
    void StopTweener() { _tweener.Kill(); }

    const Curve& ShowCurve() const { return _showCurve; }
    void SetShowCurve(Curve curve) { _showCurve = std::move(curve); }

private:
    void StartTweener();

    float _delay = 0;
    /// Stands in for a wait that was skipped.
    float _additionalShowDelay = 0;
    float _startValue = 0;
    float _endValue = 1;
    Curve _showCurve;
    float _showDuration = 0;
    bool _shouldIgnoreTimeScale = true;

    RoutineHandle _delayedStart;
    Tween _tweener;
    bool _isPlaying = false;

    BOOST_DESCRIBE_CLASS(TweenScaleScreenControlElement, (ScreenControlElementBase), (), (),
                         (_delay, _additionalShowDelay, _startValue, _endValue, _showCurve, _showDuration,
                          _shouldIgnoreTimeScale))
};

} // namespace framework
