// The usual flight: coins burst from a point, then fly one by one into the target. All of it runs on real time.
#pragma once

#include "engine/core/random.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/ui/currency/currency_animation_controller_base.h"
#include "framework/utils/tween_utils.h"

namespace framework {

/// One pooled coin.
class CurrencyUiObject : public Component {
public:
    /// Cleared when it is raised.
    Event<> OnCurrencyObjectDestroyed;

    std::vector<Tween>& CurrentTweeners() { return _currentTweeners; }
    void StopTweener();
    /// Returns the coin to the pool.
    void DestroyObject();

private:
    std::vector<Tween> _currentTweeners;

    BOOST_DESCRIBE_CLASS(CurrencyUiObject, (Component), (), (), ())
};

class CurrencyCustomFlyAnimationSettings : public CurrencyAnimationSettingsBase {
public:
    Required<CurrencyUiObject> CurrencyPrefab;
    float DelayBetweenPushObjects = 0;
    int CurrencyObjectsCount = 0;
    Vector3 StartScale;

    /// The largest turn, in degrees, and the largest distance, in world units.
    float SpreadOutRotation = 0;
    float SpreadOutRadius = 0;
    float SpreadOutDuration = 0;
    Curve SpreadOutCurve;
    TweenInfoVector SpreadOutScaleTweenInfo;

    float DelayBeforePush = 0;
    float PushDuration = 0;
    float PushObjectRotation = 0;
    float PushTargetScale = 0;
    Curve XTransformCurve, YTransformCurve, ScaleCurve;

    BOOST_DESCRIBE_CLASS(CurrencyCustomFlyAnimationSettings, (CurrencyAnimationSettingsBase),
                         (CurrencyPrefab, DelayBetweenPushObjects, CurrencyObjectsCount, StartScale, SpreadOutRotation,
                          SpreadOutRadius, SpreadOutDuration, SpreadOutCurve, SpreadOutScaleTweenInfo, DelayBeforePush,
                          PushDuration, PushObjectRotation, PushTargetScale, XTransformCurve, YTransformCurve,
                          ScaleCurve),
                         (), ())
};

/// While its object is inactive, a request finishes inside Play; deactivating it finishes those under way.
class CurrencyCustomFlyAnimationController : public CurrencyAnimationControllerBase {
    using Settings = CurrencyCustomFlyAnimationSettings;

    struct Flight {
        std::shared_ptr<CurrencyRequest> request;
        /// Those that have not landed.
        std::vector<Ref<CurrencyUiObject>> coins;
        RoutineHandle pushing;
    };

    void PlayRequest(const CurrencyAnimationSpawnInfo& spawnInfo, std::shared_ptr<CurrencyRequest> request) override;
    void WhenDisabled() override;

    void MoveToStartPoint(CurrencyUiObject& coin, const Settings& settings);
    Routine PushCoins(std::vector<Ref<CurrencyUiObject>> coins, std::optional<Vector3> target, Ref<Settings> settings);
    void PushToTarget(Vector3 targetPosition, const Ref<CurrencyUiObject>& coin, const Settings& settings);
    void CountLanding(std::shared_ptr<Flight> flight, const Ref<CurrencyUiObject>& coin);

    /// By default, the target point.
    Ref<SceneObject> _bouncePoint;
    GameImpactInfo _collideImpact;

    std::vector<std::shared_ptr<Flight>> _flights;
    RandomStream _random;

    BOOST_DESCRIBE_CLASS(CurrencyCustomFlyAnimationController, (CurrencyAnimationControllerBase), (), (),
                         (_bouncePoint, _collideImpact))
};

} // namespace framework
