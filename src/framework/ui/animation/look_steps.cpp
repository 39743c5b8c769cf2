/*
 * Fades a CanvasGroup and switches its raycast blocking along with the alpha: one setting holds
 * while the tween runs, the other once it has completed or been forced.
 */
#include "framework/ui/animation/look_steps.h"

namespace framework {

Tween FadeUiTweenSettings::Build(const Ref<CanvasGroup>& group, AnimationTargetValueType direction) {
    // Set while building, so it already holds during the step's delay.
    group->SetBlocksRaycasts(TakesTouches(AnimatingBlockType, direction));
    // Registered here, before Animate adds the caller's callback.
    return UiTweens::Fade(group, Pick(direction, StartValue, EndValue), GetDuration(direction))
        .OnComplete({this, [=, this] { group->SetBlocksRaycasts(TakesTouches(FinishBlockType, direction)); }});
}

void FadeUiTweenSettings::Force(CanvasGroup& group, AnimationTargetValueType direction) {
    group.SetBlocksRaycasts(TakesTouches(FinishBlockType, direction));
    group.SetAlpha(Pick(direction, StartValue, EndValue));
}

// With BlockHide alone, Start gives false and Target gives true.
bool FadeUiTweenSettings::TakesTouches(FadeUiTweenRaycastsType blocks, AnimationTargetValueType direction) {
    return !HasFlag(blocks, Pick(direction, FadeUiTweenRaycastsType::BlockHide, FadeUiTweenRaycastsType::BlockShow));
}

} // namespace framework
