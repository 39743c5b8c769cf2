// An element that fades in late.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "framework/scene_kit/screen_component.h"

namespace framework {

/// Its times are seconds of real time.
class DelayedShowUiElement : public Component, public IScreenComponent {
public:
    float DelayToShowButton() const { return _delayToShowButton; }
    float DurationToShowButton() const { return _durationToShowButton; }

    // Uses the authored times; the overload with arguments ignores them for that one call.
    void ShowElement() { ShowElement(_delayToShowButton, _durationToShowButton); }
    void ShowElement(float delay, float duration) { ChangeVisibility(true, delay, duration); }
    void HideElement(float delay = 0, float duration = 0) { ChangeVisibility(false, delay, duration); }
    // Freezes the group wherever the fade has got to; it neither finishes the fade nor undoes it.
    void StopTweeners() { _showTweener.Kill(); }

    void Show() override;
    void Hide() override { StopTweeners(); }

private:
    void ChangeVisibility(bool isVisible, float delay, float duration);

    // When false, Show does nothing and other code has to call ShowElement; Hide still stops a
    // running fade.
    bool _isAutomaticControl = true;
    float _delayToShowButton = 0, _durationToShowButton = 0;
    /// By default, the one on the same object.
    Ref<CanvasGroup> _canvasGroup;
    // Holds the wait and then the fade, so one Kill stops whichever is running.
    Tween _showTweener;

    BOOST_DESCRIBE_CLASS(DelayedShowUiElement, (Component), (), (),
                         (_isAutomaticControl, _delayToShowButton, _durationToShowButton, _canvasGroup))
};

} // namespace framework
