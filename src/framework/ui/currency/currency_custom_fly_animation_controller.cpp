/*
 * Flies a batch of pooled coins for each request. PlayRequest spawns them, starts their burst and
 * launches PushCoins, which sends them off one after another; the end of each coin's scale tween
 * destroys it, and its destroyed event leads to CountLanding. A Flight shared by these steps holds
 * the request and the coins still out, and the last landing finishes the request. WhenDisabled
 * ends open flights without counting landings.
 */
#include "framework/ui/currency/currency_custom_fly_animation_controller.h"

#include "framework/pool/default_pool.h"

namespace framework {

void CurrencyUiObject::StopTweener() {
    for (const Tween& tween : std::exchange(_currentTweeners, {}))
        tween.Kill();
}

void CurrencyUiObject::DestroyObject() {
    StopTweener();
    // Raised before the return, so listeners still see a coin that is not back in the pool.
    OnCurrencyObjectDestroyed.RaiseOnce();
    PoolUtils::ReturnObject(this);
}

void CurrencyCustomFlyAnimationController::PlayRequest(const CurrencyAnimationSpawnInfo& spawnInfo,
                                                       std::shared_ptr<CurrencyRequest> request) {
    // No routine is started on an inactive object; the request ends at once, with its callbacks
    // run inside Play.
    if (!GetSceneObject().IsActiveInHierarchy())
        return request->Finish();

    const Ref<Settings> settings = SettingsAs<Settings>();
    // An override of 5 beats a settings count of 10. Settings of another kind give 0, whatever the
    // override says.
    const int count = settings ? spawnInfo.OverridenSpawnCount.value_or(settings->CurrencyObjectsCount) : 0;
    if (count <= 0)
        return CurrencyRequest::FinishNextFrame(std::move(request));

    const auto flight = std::make_shared<Flight>(std::move(request));
    for (int i = 0; i < count; ++i) {
        const Ref<CurrencyUiObject> coin = PoolUtils::GetFromPool(settings->CurrencyPrefab, SpawnCurrencyRoot());
        // Position and scale are reset because a pooled coin may carry those of its last flight.
        // Placement has to precede MoveToStartPoint, which measures the burst from the current
        // position.
        coin->GetSceneObject().SetLocalPosition({});
        coin->GetSceneObject().SetLocalScale(settings->StartScale);
        spawnInfo.Place(coin->GetSceneObject());
        MoveToStartPoint(*coin, *settings);
        // The listener shares ownership of the flight, which therefore outlives its entry in
        // _flights.
        coin->OnCurrencyObjectDestroyed.Add(this, [this, flight, coin] { CountLanding(flight, coin); });
        flight->coins.push_back(coin);
    }
    _flights.push_back(flight);
    // The routine gets its own copy of the coin list, since landings erase from flight->coins
    // while it is still iterating.
    flight->pushing = StartRoutine(PushCoins(flight->coins, spawnInfo.OverridenTargetPosition, settings));
}

void CurrencyCustomFlyAnimationController::WhenDisabled() {
    // Taking the whole list first lets a callback start a new flight without disturbing this loop.
    for (const std::shared_ptr<Flight>& flight : std::exchange(_flights, {})) {
        flight->pushing.Stop();
        for (const Ref<CurrencyUiObject>& coin : std::exchange(flight->coins, {})) {
            if (!coin)
                continue;
            // Kills by object, which also reaches the two move tweens that PushToTarget does not
            // store in CurrentTweeners.
            Tweens::Kill(&coin->GetSceneObject());
            // Without this, DestroyObject would run CountLanding for coins that never arrived. The
            // request is finished once below instead.
            coin->OnCurrencyObjectDestroyed.Clear();
            coin->DestroyObject();
        }
        Guarded(this, [&] { flight->request->Finish(); });
    }
}

void CurrencyCustomFlyAnimationController::MoveToStartPoint(CurrencyUiObject& coin, const Settings& settings) {
    const Ref<SceneObject> object = &coin.GetSceneObject();
    // The random point supplies only a direction; the distance is drawn separately, from 0 up to
    // SpreadOutRadius.
    const Vector3 direction(Normalized(_random.InsideUnitCircle()), 0);
    const Vector3 end = object->Position() + direction * _random.Range(0.0f, settings.SpreadOutRadius);
    const float turn = _random.Range(-settings.SpreadOutRotation, settings.SpreadOutRotation);
    const TweenInfoVector& scale = settings.SpreadOutScaleTweenInfo;

    coin.StopTweener();
    coin.CurrentTweeners() = {
        Tweens::LocalRotateBy(object, {0, 0, turn}, settings.SpreadOutDuration).SetUnscaled(),
        Tweens::Move(object, end, settings.SpreadOutDuration).SetEase(settings.SpreadOutCurve).SetUnscaled(),
        Tweens::Scale(object, scale.Value, scale.Duration).SetEase(scale.Curve).SetUnscaled(),
    };
}

Routine CurrencyCustomFlyAnimationController::PushCoins(std::vector<Ref<CurrencyUiObject>> coins,
                                                        std::optional<Vector3> target, Ref<Settings> settings) {
    // With 0.5 s before the push and 0.1 s between coins, the third coin leaves after about 0.7 s.
    // The target is read once after this wait, so all coins of the flight head for the same point
    // even if it moves later.
    co_await Wait::RealSeconds(settings->DelayBeforePush);
    // The target point may have been destroyed during the wait, and the coins must still land.
    if (!target)
        target = TargetCurrencyPoint() ? TargetCurrencyPoint()->Position() : Position();
    for (const Ref<CurrencyUiObject>& coin : coins) {
        PushToTarget(*target, coin, *settings);
        co_await Wait::RealSeconds(settings->DelayBetweenPushObjects);
    }
}

void CurrencyCustomFlyAnimationController::PushToTarget(Vector3 targetPosition, const Ref<CurrencyUiObject>& coin,
                                                        const Settings& settings) {
    const Ref<SceneObject> object = &coin->GetSceneObject();
    const float duration = settings.PushDuration;
    const auto land = [this, coin] {
        BounceTargetPoint(_bouncePoint);
        coin->DestroyObject();
        _collideImpact.Impact();
    };

    // Ends a burst that is still running, which would otherwise compete with the push over
    // position, rotation and scale.
    coin->StopTweener();
    // Separate curves for X and Y bend the path when they differ. Z is left as it was.
    Tweens::Move(object, targetPosition, duration, AxisConstraint::X).SetEase(settings.XTransformCurve).SetUnscaled();
    Tweens::Move(object, targetPosition, duration, AxisConstraint::Y).SetEase(settings.YTransformCurve).SetUnscaled();
    // Landing hangs on the scale tween alone, which lasts as long as the moves, so it fires once
    // per coin.
    coin->CurrentTweeners() = {
        Tweens::LocalRotateBy(object, {0, 0, settings.PushObjectRotation}, duration).SetUnscaled(),
        Tweens::Scale(object, settings.PushTargetScale, duration)
            .SetEase(settings.ScaleCurve)
            .SetUnscaled()
            .OnComplete({this, land}),
    };
}

void CurrencyCustomFlyAnimationController::CountLanding(std::shared_ptr<Flight> flight,
                                                        const Ref<CurrencyUiObject>& coin) {
    std::erase(flight->coins, coin);
    // Of three coins, the first two landings come here and only the first has an effect; the third
    // finishes the request. A single coin skips this, and Finish reports both events.
    if (!flight->coins.empty())
        return flight->request->ReportFirstLanding();
    // Removed before the callbacks run, so one that disables this object does not meet the flight
    // again in WhenDisabled.
    std::erase(_flights, flight);
    flight->request->Finish();
}

} // namespace framework
