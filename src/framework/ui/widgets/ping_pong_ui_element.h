// A marker that sweeps a track, and an element that fades in late.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/utils/vector_utills.h"

namespace framework {

class PingPongUiElement : public Component {
public:
    /// Sweeps again and again; a curve that ends where it began goes there and back.
    void StartMoving();
    void StopMoving();
    /// 0 to 1 along the first axis that it moves on.
    float Progress() const;

private:
    Required<RectTransform> _target, _rootRect;
    /// The marker's size, which is taken off the track.
    float _sizeOffset = 0;
    float _duration = 1;
    Curve _curve;
    VectorAxis _axis = VectorAxis::None;
    std::array<Tween, 2> _tweeners;

    BOOST_DESCRIBE_CLASS(PingPongUiElement, (Component), (), (),
                         (_target, _rootRect, _sizeOffset, _duration, _curve, _axis))
};

/// Its times are seconds of real time.
class DelayedShowUiElement : public Component, public IScreenComponent {
public:
    float DelayToShowButton() const { return _delayToShowButton; }
    float DurationToShowButton() const { return _durationToShowButton; }

    void ShowElement() { ShowElement(_delayToShowButton, _durationToShowButton); }
    void ShowElement(float delay, float duration) { ChangeVisibility(true, delay, duration); }
    void HideElement(float delay = 0, float duration = 0) { ChangeVisibility(false, delay, duration); }
    void StopTweeners() { _showTweener.Kill(); }

    void Show() override;
    void Hide() override { StopTweeners(); }

private:
    void ChangeVisibility(bool isVisible, float delay, float duration);

    bool _isAutomaticControl = true;
    float _delayToShowButton = 0, _durationToShowButton = 0;
    /// By default, the one on the same object.
    Ref<CanvasGroup> _canvasGroup;
    Tween _showTweener;

    BOOST_DESCRIBE_CLASS(DelayedShowUiElement, (Component), (), (),
                         (_isAutomaticControl, _delayToShowButton, _durationToShowButton, _canvasGroup))
};

} // namespace framework
