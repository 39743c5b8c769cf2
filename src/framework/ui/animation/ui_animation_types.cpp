/*
 * Enters the animation components, the concrete kinds of step and the element extensions in the
 * type registry, one group per call.
 */
#include "framework/ui/animation/ui_animation_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/animation/dynamic_ui_element_exts.h"
#include "framework/ui/animation/dynamic_ui_elements_sequence.h"
#include "framework/ui/animation/look_steps.h"
#include "framework/ui/animation/timed_steps.h"

namespace framework {

// Kinds that leave a pure virtual function open, such as MoveUiTweenSettings, PointUiTweenSettings
// and OneTimePlayUiAnimationTweenSettings, serve as bases and are not listed. A new concrete kind
// needs an entry of its own to join the others.
void RegisterUiAnimationTypes(TypeRegistry& types) {
    types.Add<DynamicUiElement, DynamicUiElementsSequence>();
    types.Add<AnchoredMoveUiTweenSettings, LocalMoveUiTweenSettings, WorldMoveUiTweenSettings,
              BezierMoveWorldUiTweenSettings, AnchoredPathMoveUiTweenSettings, PointMoveUiTweenSettings,
              AnchoredSpreadOutUiTweenSettings, AnchoredPunchUiTweenSettings, PositionPunchUiTweenSettings>();
    types.Add<LocalRotationUiTweenSettings, ShakeRotationUiTweenSettings, ScaleUiTweenSettings>();
    types.Add<ColorUiTweenSettings, FadeUiTweenSettings, FillAmountUiTweenSettings>();
    types.Add<DelayUiTweenSettings, EffectUiTweenSettings, ImpactUiTweenSettings, SwitchActivityUiTweenSettings>();
    types.Add<MoveRandomEndDynamicExt, MoveRandomStartDynamicExt, AnchorPunchDynamicUiElementExt,
              PositionPunchDynamicUiElementExt, MovingCurveDynamicUiElementExt>();
}

} // namespace framework
