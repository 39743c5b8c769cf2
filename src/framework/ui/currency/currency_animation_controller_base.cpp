/*
 * Holds what the currency animations share: placing the spawned object, settling a request's
 * callbacks and input block, and bouncing the target. Play blocks input if asked and hands a
 * shared request to the subclass's PlayRequest, which must see that Finish is eventually called.
 */
#include "framework/ui/currency/currency_animation_controller_base.h"

#include "engine/tween/tweens.h"
#include "framework/runtime/delay_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/utils/vector_utills.h"

namespace framework {

void CurrencyAnimationSpawnInfo::Place(SceneObject& object) const {
    if (IsAnchoredPosition)
        object.SetOffset(WithAxes(object.Offset(), SpawnPosition, AxisConstraint::X | AxisConstraint::Y));
    else
        object.SetPosition(SpawnPosition);
    // Comes last because it overrides the depth that the placement above may have set.
    if (!ShouldUseSpawnZPosition)
        VectorUtills::SetZPosition(object, 0);
}

void CurrencyRequest::Finish() {
    // Covers requests in which nothing landed; after a reported landing it has no effect.
    ReportFirstLanding();
    // Clearing the flag while reading it matches the one BlockUi in Play with one UnBlockUi,
    // however often Finish is called.
    if (std::exchange(_blocksUi, false))
        ScreensManager::Instance()->UnBlockUi();
    std::exchange(_animationCallback, {})();
}

void CurrencyRequest::FinishNextFrame(std::shared_ptr<CurrencyRequest> request) {
    // The captured pointer keeps the request alive until the next frame.
    DelayManager::Instance()->ExecuteInOneFrame([request] { request->Finish(); });
}

void CurrencyAnimationControllerBase::Play(const CurrencyAnimationSpawnInfo& spawnInfo, Action animationCallback,
                                           Action firstCollideCallback) {
    // Must precede PlayRequest, which may finish the request, and so unblock, before it returns.
    if (spawnInfo.ShouldBlockUi)
        ScreensManager::Instance()->BlockUi();
    PlayRequest(spawnInfo, std::make_shared<CurrencyRequest>(spawnInfo.ShouldBlockUi, std::move(animationCallback),
                                                             std::move(firstCollideCallback)));
}

void CurrencyAnimationControllerBase::BounceTargetPoint(Ref<SceneObject> point) {
    if (!point)
        point = _targetCurrencyPoint;
    // One tween handle serves all points, so a bounce on one point also holds off a bounce on
    // another.
    if (!point || _scaleTargetTween.IsActive())
        return;
    _scaleTargetTween =
        Tweens::Scale(point, _animationInfo->TargetInteractScale, _animationInfo->TargetInteractDuration)
            .SetEase(_animationInfo->TargetInteractCurve)
            .SetUnscaled();
}

} // namespace framework
