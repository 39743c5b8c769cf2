// What the ways of carrying a reward into a counter have in common.
#pragma once

#include "engine/tween/tween.h"
#include "framework/scene_kit/screen_component.h"

namespace framework {

/// One request for coins.
struct CurrencyAnimationSpawnInfo {
    Vector3 SpawnPosition;
    /// Whether SpawnPosition is an anchored position instead of one in the world.
    bool IsAnchoredPosition = false;
    /// In place of the settings' count.
    std::optional<int> OverridenSpawnCount;
    /// Blocks input until the last coin has landed.
    bool ShouldBlockUi = false;
    bool ShouldUseSpawnZPosition = false;
    /// In place of the controller's target point.
    std::optional<Vector3> OverridenTargetPosition;
    /// Which of the counter's controllers plays; empty for the default one.
    std::string ControllerKey;

    void Place(SceneObject& object) const;
};

/// How the target point bounces. A curve that ends at 0 brings it back to its size.
class CurrencyAnimationSettingsBase : public Asset {
public:
    float TargetInteractScale = 0;
    float TargetInteractDuration = 0;
    Curve TargetInteractCurve;

    BOOST_DESCRIBE_CLASS(CurrencyAnimationSettingsBase, (Asset),
                         (TargetInteractScale, TargetInteractDuration, TargetInteractCurve), (), ())
};

/// What one request is owed. Each callback runs once at most, and the first landing always comes first.
class CurrencyRequest {
public:
    CurrencyRequest(bool blocksUi, Action animationCallback, Action firstCollideCallback)
        : _blocksUi(blocksUi),
          _animationCallback(std::move(animationCallback)),
          _firstCollideCallback(std::move(firstCollideCallback)) {}

    void ReportFirstLanding() { std::exchange(_firstCollideCallback, {})(); }
    /// Lifts the request's input block, then reports the end.
    void Finish();
    /// For a request with nothing to fly; its caller may not be ready for an answer yet.
    static void FinishNextFrame(std::shared_ptr<CurrencyRequest> request);

private:
    bool _blocksUi;
    Action _animationCallback, _firstCollideCallback;
};

class CurrencyAnimationControllerBase : public Component, public IScreenComponent {
public:
    /// Both callbacks always run, also when nothing can fly: one at the first landing, the other at the last.
    void Play(const CurrencyAnimationSpawnInfo& spawnInfo, Action animationCallback = {},
              Action firstCollideCallback = {});
    /// By default the target point. Ignored while a bounce is running.
    virtual void BounceTargetPoint(Ref<SceneObject> point = {});

    const Ref<SceneObject>& TargetCurrencyPoint() const { return _targetCurrencyPoint; }
    void SetTargetCurrencyPoint(Ref<SceneObject> point) { _targetCurrencyPoint = std::move(point); }

protected:
    virtual void PlayRequest(const CurrencyAnimationSpawnInfo& spawnInfo, std::shared_ptr<CurrencyRequest> request) = 0;

    /// By default, the controller's own object.
    Ref<SceneObject> SpawnCurrencyRoot() const { return _spawnCurrencyRoot ? _spawnCurrencyRoot : &GetSceneObject(); }
    /// Empty when the settings are of another kind.
    template <class Settings>
    Ref<Settings> SettingsAs() const {
        return _animationInfo.As<Settings>();
    }

private:
    Ref<SceneObject> _spawnCurrencyRoot;
    Required<CurrencyAnimationSettingsBase> _animationInfo;
    Ref<SceneObject> _targetCurrencyPoint;

    Tween _scaleTargetTween;

    BOOST_DESCRIBE_CLASS(CurrencyAnimationControllerBase, (Component), (), (),
                         (_spawnCurrencyRoot, _animationInfo, _targetCurrencyPoint))
};

} // namespace framework
