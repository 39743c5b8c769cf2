/*
 * Works out a step's timing for a direction and applies it to a built tween.
 */
#include "framework/ui/animation/ui_tween_settings.h"

namespace framework {

using enum AnimationTargetValueType;

// A HideDuration of -1 falls back to Duration, but 0 is kept and makes hiding take no time.
float UiTweenSettings::GetDuration(AnimationTargetValueType direction) const {
    return direction != AnimationTargetValueType::Target && HideDuration >= 0 ? HideDuration : Duration;
}

float UiTweenSettings::GetDelay(AnimationTargetValueType direction) const {
    return direction != AnimationTargetValueType::Target && HideDelay >= 0 ? HideDelay : Delay;
}

bool UiTweenSettings::CanPlay(AnimationTargetValueType direction) const {
    // Only the asked direction's ease counts, so a step may show without ever hiding.
    return direction != None && (direction == Start ? HideEase : Ease) != engine::Ease::Unset;
}

// With None, the delay and clock are set but the ease is left alone.
void UiTweenSettings::SetTweenParams(const Tween& tween, AnimationTargetValueType direction) const {
    tween.SetDelay(GetDelay(direction)).SetUnscaled(IsUnscaled);
    if (direction == Start)
        SetEase(tween, HideEase, HideCurve);
    else if (direction != None)
        SetEase(tween, Ease, Curve);
}

} // namespace framework
