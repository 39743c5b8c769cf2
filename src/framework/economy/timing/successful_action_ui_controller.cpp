/*
 * Drives a timing meter: Show places the marker at the start ratio and Run sweeps it with a tween
 * that calls Run again on completion, so it turns round at each end until stopped. Stop and
 * CurrentResult share one grading path through the settings' bands. The subclasses turn a ratio
 * into a position or an angle and back.
 */
#include "framework/economy/timing/successful_action_ui_controller.h"

#include "engine/tween/tweens.h"

namespace framework {

void SuccessfulActionUiController::WhenLoaded() {
    // Written as a negated comparison so that NaN is refused as well as 0 and negative values.
    if (!(_runSpeed > 0))
        throw ContentError("\"runSpeed\" must be above 0");
    // Only ratio grading has a known top of 1 to check against; raw positions or angles are not
    // checked here.
    if (_useRatioForResult && _settings->MaxRatio() < 1)
        throw ContentError(
            fmt::format("the bands end at {}, so a ratio up to 1 would have no grade", _settings->MaxRatio()));
}

void SuccessfulActionUiController::Show() {
    ApplyRatio(_startRatio);
    Run();
}

const SuccessfulActionInfo* SuccessfulActionUiController::Grade() const {
    return _settings->TypeForRatio(_useRatioForResult ? CurrentRatio() : CurrentValue());
}

const SuccessfulActionInfo* SuccessfulActionUiController::Stop() {
    StopRunTweener();
    return Grade();
}

float SuccessfulActionUiController::CurrentResult() const {
    const SuccessfulActionInfo* action = Grade();
    return action ? action->ResultValue : 0;
}

void SuccessfulActionUiController::Run() {
    const float ratio = CurrentRatio();
    // Only a marker at the far end turns back; from anywhere else it heads for 1, even if it was
    // on its way to 0.
    const float target = MathUtils::Approximately(ratio, 1.0f) ? 0.0f : 1.0f;
    StopRunTweener();
    // The time shrinks with the distance left, which keeps the pace even: from 0.75 with a run
    // speed of 2, the first leg takes 0.5 seconds and each full sweep after it takes 2.
    _runTweener = Tweens::To(
                      this, [this] { return CurrentRatio(); }, {this, &SuccessfulActionUiController::ApplyRatio},
                      target, std::abs(ratio - target) * _runSpeed)
                      .SetUnscaled()
                      .SetEase(_runEase)
                      .OnComplete({this, &SuccessfulActionUiController::Run});
}

void SuccessfulActionUiController::StopRunTweener() {
    _runTweener.Kill();
    _runTweener = {};
}

void AnchoredPositionSuccessfulActionUiController::SetCurrentValue(float value) {
    _movingTransform->SetAnchoredPosition({value, _movingTransform->AnchoredPosition().y});
}

// The width is measured once, here. Until then it is 0, so the ratio reads 0 and ApplyRatio puts
// the marker at 0.
void AnchoredPositionSuccessfulActionUiController::Create() {
    _rootRectSize = _arrowRootRect->Size().x;
}

float RotationSuccessfulActionUiController::CurrentValue() const {
    const float centre = (_angles.Min + _angles.Max) / 2;
    const float angle = _movingTransform->GetSceneObject().LocalEulerAngles().z;
    // Moves the angle into the full turn that starts 180 degrees below the arc's centre. For an
    // arc from -30 to 30, a stored 350 becomes -180 + Repeat(530, 360) = -10, which lies inside
    // the arc.
    return centre - 180 + Repeat(angle - (centre - 180), 360);
}

void RotationSuccessfulActionUiController::SetCurrentValue(float value) {
    SceneObject& marker = _movingTransform->GetSceneObject();
    Vector3 angles = marker.LocalEulerAngles();
    angles.z = value;
    marker.SetLocalEulerAngles(angles);
}

} // namespace framework
