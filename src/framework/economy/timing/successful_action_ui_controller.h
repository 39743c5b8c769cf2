// A timing meter: a marker that sweeps to and fro until it is stopped, and the grade of where it stopped.
#pragma once

#include "engine/core/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/economy/timing/successful_action_settings.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/values/min_max.h"

namespace framework {

/// The sweep runs on real time, so that a paused game does not stop it.
class SuccessfulActionUiController : public Component, public IScreenComponent {
public:
    /// Where the marker stands in its range, from 0 to 1.
    virtual float CurrentRatio() const = 0;
    /// The marker's own measure: a position or an angle.
    virtual float CurrentValue() const = 0;
    virtual void SetCurrentValue(float value) = 0;
    virtual void ApplyRatio(float ratio) = 0;

    /// From the start ratio, sweeping.
    void Show() override;
    void Hide() override { StopRunTweener(); }

    /// Stops the marker where it is and grades that; null when no band holds it.
    const SuccessfulActionInfo* Stop();
    /// What stopping now would yield, without stopping; 0 when no band holds it.
    float CurrentResult() const;
    /// Sweeps to the far end, and on from there for as long as it is not stopped.
    void Run();
    void StopRunTweener();
    bool IsRunning() const { return _runTweener.IsActive(); }

    void WhenLoaded() override;

protected:
    Required<RectTransform> _movingTransform;

private:
    const SuccessfulActionInfo* Grade() const;

    Required<SuccessfulActionSettings> _settings;
    /// Seconds for one sweep from end to end.
    float _runSpeed = 0;
    Ease _runEase = Ease::Linear;
    float _startRatio = 0.75f;
    /// Grades by the ratio rather than by the raw value.
    bool _useRatioForResult = true;
    Tween _runTweener;

    BOOST_DESCRIBE_CLASS(SuccessfulActionUiController, (Component), (), (_movingTransform),
                         (_settings, _runSpeed, _runEase, _startRatio, _useRatioForResult))
};

/// A marker that slides across a bar, from its left edge to its width.
class AnchoredPositionSuccessfulActionUiController : public SuccessfulActionUiController {
public:
    float CurrentValue() const override { return _movingTransform->AnchoredPosition().x; }
    void SetCurrentValue(float value) override;
    float CurrentRatio() const override { return _rootRectSize != 0 ? CurrentValue() / _rootRectSize : 0; }
    void ApplyRatio(float ratio) override { SetCurrentValue(_rootRectSize * ratio); }
    /// Measures the bar.
    void Create() override;

private:
    Required<RectTransform> _arrowRootRect;
    float _rootRectSize = 0;

    BOOST_DESCRIBE_CLASS(AnchoredPositionSuccessfulActionUiController, (SuccessfulActionUiController), (), (),
                         (_arrowRootRect))
};

/// A needle that turns through an arc of angles about the screen's depth axis.
class RotationSuccessfulActionUiController : public SuccessfulActionUiController {
public:
    /// In degrees, read on the turn that lies nearest the arc, so that an arc across 0 reads as it is written.
    float CurrentValue() const override;
    void SetCurrentValue(float value) override;
    float CurrentRatio() const override { return _angles.RatioByValue(CurrentValue(), 1); }
    void ApplyRatio(float ratio) override { SetCurrentValue(_angles.ValueByRatio(ratio)); }

private:
    MinMaxFloat _angles;

    BOOST_DESCRIBE_CLASS(RotationSuccessfulActionUiController, (SuccessfulActionUiController), (), (), (_angles))
};

} // namespace framework
