// Coins whose whole motion is an authored animation, into which each coin's start, end and delay are written.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/ui/animation/dynamic_ui_element.h"
#include "framework/ui/currency/currency_animation_controller_base.h"

namespace framework {

/// One pooled coin.
class DynamicCurrencyUiObject : public Component {
public:
    Ref<DynamicUiElement> Dynamic() const { return _dynamic; }
    virtual void Play(Vector3 start, Vector3 end, float delay, Callback<Ref<DynamicCurrencyUiObject>> callback);

private:
    /// The step that takes the delay; negative for none.
    int _delayIndex = 0;
    Required<DynamicUiElement> _dynamic;
    /// The move steps that take the start and the end.
    std::vector<int> _moveIndexes;

    BOOST_DESCRIBE_CLASS(DynamicCurrencyUiObject, (Component), (), (), (_delayIndex, _dynamic, _moveIndexes))
};

class DynamicCurrencyAnimationSettings : public CurrencyAnimationSettingsBase {
public:
    Required<DynamicCurrencyUiObject> UiElement;
    int SpawnCount = 0;
    /// Between the starts of two coins.
    float SpawnDelay = 0;
    /// At every landing, at the last one and at the first one.
    GameImpactInfo FinishMoveImpact, FullFinishMoveImpact, FirstFinishMoveImpact;

    BOOST_DESCRIBE_CLASS(DynamicCurrencyAnimationSettings, (CurrencyAnimationSettingsBase),
                         (UiElement, SpawnCount, SpawnDelay, FinishMoveImpact, FullFinishMoveImpact,
                          FirstFinishMoveImpact),
                         (), ())
};

/// Its positions are in whatever space the coin's move steps use. Requests that overlap share their landings: the next
/// one is the first for all of them, and they end together.
class DynamicCurrencyAnimationController : public CurrencyAnimationControllerBase {
    void PlayRequest(const CurrencyAnimationSpawnInfo& spawnInfo, std::shared_ptr<CurrencyRequest> request) override;
    Vector3 DefaultTarget() const;
    void Land(Ref<DynamicCurrencyUiObject> coin);

    /// Turns the target point into an anchored position; (1, 1) measures from the bottom left.
    Vector2 _targetPointPivot;

    /// Coins in flight.
    int _targetCount = 0;
    bool _isFirstCallback = false;
    std::vector<std::shared_ptr<CurrencyRequest>> _requests;

    BOOST_DESCRIBE_CLASS(DynamicCurrencyAnimationController, (CurrencyAnimationControllerBase), (), (),
                         (_targetPointPivot))
};

} // namespace framework
