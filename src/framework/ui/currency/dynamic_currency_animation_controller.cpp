/*
 * Plays a currency request as a group of pooled coins, each running its own authored animation.
 * PlayRequest takes the coins from the pool and gives each a start, a target and a growing delay;
 * a coin that finishes calls Land, which returns it to the pool and counts it off. The controller
 * keeps one counter and one list of requests for everything in flight, so the requests are
 * finished when that shared counter reaches zero.
 */
#include "framework/ui/currency/dynamic_currency_animation_controller.h"

#include "framework/pool/default_pool.h"
#include "framework/scene_kit/mono_behaviour_utils.h"
#include "framework/ui/animation/pose_steps.h"
#include "framework/utils/list_utills.h"

namespace framework {

void DynamicCurrencyUiObject::Play(Vector3 start, Vector3 end, float delay,
                                   Callback<Ref<DynamicCurrencyUiObject>> callback) {
    _dynamic->Setup();
    const auto& steps = _dynamic->AnimationsSettings();
    // The step list is authored content, so an index outside it, such as a negative one, is
    // skipped. The values have to be in place before StartAnimation below.
    if (ListUtills::IsIndexCorrect(steps, _delayIndex))
        steps[_delayIndex]->Delay = delay;
    for (const int index : _moveIndexes) {
        if (!ListUtills::IsIndexCorrect(steps, index))
            continue;
        if (const Ref<MoveUiTweenSettings> move = steps[index].As<MoveUiTweenSettings>()) {
            move->IsEndValueEqualsCurrent = false;
            move->StartValue = start;
            move->EndValue = end;
        }
    }
    _dynamic->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target,
                             {this, [this, callback] { callback(this); }});
}

void DynamicCurrencyAnimationController::PlayRequest(const CurrencyAnimationSpawnInfo& spawnInfo,
                                                     std::shared_ptr<CurrencyRequest> request) {
    const auto settings = SettingsAs<DynamicCurrencyAnimationSettings>();
    const int count = settings ? spawnInfo.OverridenSpawnCount.value_or(settings->SpawnCount) : 0;
    // With no coins Land would never run and the request would never end, so it is finished
    // separately. Absent settings also give a count of zero.
    if (count <= 0)
        return CurrencyRequest::FinishNextFrame(std::move(request));

    _requests.push_back(std::move(request));
    _isFirstCallback = true;
    // The whole group is counted before any coin starts, so the counter cannot reach zero between
    // two spawns. If two coins are still flying and a request adds four, all the waiting requests
    // finish after six more landings.
    _targetCount += count;
    const Vector3 target = spawnInfo.OverridenTargetPosition ? *spawnInfo.OverridenTargetPosition : DefaultTarget();
    for (int i = 0; i < count; ++i)
        PoolUtils::GetFromPool(settings->UiElement, SpawnCurrencyRoot())
            ->Play(spawnInfo.SpawnPosition, target, settings->SpawnDelay * static_cast<float>(i),
                   {this, &DynamicCurrencyAnimationController::Land});
}

Vector3 DynamicCurrencyAnimationController::DefaultTarget() const {
    // Without a target point the coins fly to the controller's own object.
    const Ref<SceneObject> point = TargetCurrencyPoint() ? TargetCurrencyPoint() : &GetSceneObject();
    return {MonoBehaviourUtils::GetScreenAnchoredPosition(point, _targetPointPivot.x, _targetPointPivot.y), 0};
}

void DynamicCurrencyAnimationController::Land(Ref<DynamicCurrencyUiObject> coin) {
    const auto settings = SettingsAs<DynamicCurrencyAnimationSettings>();
    settings->FinishMoveImpact.Impact();
    PoolUtils::ReturnObject(coin);
    --_targetCount;

    // Both walk a copy, because a callback may make another request.
    if (std::exchange(_isFirstCallback, false)) {
        settings->FirstFinishMoveImpact.Impact();
        for (const std::shared_ptr<CurrencyRequest>& request : std::vector(_requests))
            request->ReportFirstLanding();
    }
    if (_targetCount == 0) {
        settings->FullFinishMoveImpact.Impact();
        for (const std::shared_ptr<CurrencyRequest>& request : std::exchange(_requests, {}))
            request->Finish();
    }
}

} // namespace framework
