// Two parts of an idler level: one turns taps on empty ground into tap events, the other pays main money for every tap
// and on a timer, scaled by the in-level income card, and floats each income up as a coloured number.
#pragma once

#include "engine/core/curve.h"
#include "framework/economy/currencies/currency_rewards.h"
#include "framework/economy/idle_progression/idle_progression_manager.h"
#include "framework/levels/common_level.h"
#include "framework/levels/widgets/common_add_money_ui_handler.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/scene_kit/input/common_clickable_game_elements_controller.h"
#include "framework/scene_kit/input/common_input_reader.h"
#include "framework/ui/widgets/animated_number_info_ui_element.h"
#include "framework/values/min_max.h"

namespace framework {

/// A tap is a frame in which a press inside the input area hit no clickable object of the level.
class CommonIdlerLevelInputController : public Component, public ICommonLevelEntity, public ILevelComponent {
public:
    Event<> OnTapEvent;
    Event<bool> OnTapperActivityChanged;

    void StartLevel() override;
    void FinishLevel(CommonLevelFinishInfo info) override;
    virtual void Initialize() {}
    /// Also counts tapping as stopped.
    virtual void Dispose();

    bool IsTapperActive() const { return _isTapperActive; }
    void SetIsTapperActive(bool isActive);

    void LevelInitialize() override { Initialize(); }
    void LevelStart() override { StartLevel(); }
    void LevelFinish(bool isWin) override { FinishLevel({.IsWin = isWin}); }
    void LevelDispose() override { Dispose(); }

private:
    void DetectTap();
    void Missed() { _isMissOnGameElement = true; }
    void Pressed(Vector2) { _isTouchInputArea = true; }
    void StopTapping();

    Required<CommonClickableGameElementsController> _clickableGameElementsController;
    Required<CommonInputReader> _inputReader;
    float _delayDisableTapper = 0;
    GameImpactInfo _tapImpact;

    bool _isTouchInputArea = false;
    bool _isMissOnGameElement = false;
    bool _isTapperActive = false;
    bool _isStarted = false;
    RoutineHandle _stopTapping;

    BOOST_DESCRIBE_CLASS(CommonIdlerLevelInputController, (Component), (), (),
                         (_clickableGameElementsController, _inputReader, _delayDisableTapper, _tapImpact))
};

class CommonIdlerLevelAddMoneyController : public Component,
                                           public ICommonLevelEntity,
                                           public ILevelComponent,
                                           public ICommonAddMoneyController {
public:
    void StartLevel() override;
    void FinishLevel(CommonLevelFinishInfo info) override;
    virtual void Initialize();
    virtual void Dispose();

    /// Every income becomes value x amount + the additional amount.
    void ApplyIngameIncome(float value);
    void ShowIncome(double value);

    void LevelInitialize() override { Initialize(); }
    void LevelStart() override { StartLevel(); }
    void LevelFinish(bool isWin) override { FinishLevel({.IsWin = isWin}); }
    void LevelDispose() override { Dispose(); }

private:
    void Tapped();
    void Upgraded(IdleProgressionType type, float value);
    Routine PayOnTimer();

    Required<MainCurrencyRewardSO> _tapReward;
    Required<MainCurrencyRewardSO> _idleReward;
    float _idleRewardDelay = 0;
    Gradient _rewardColor;
    MinMaxDouble _valueIntervalForColor;
    Required<CommonIdlerLevelInputController> _inputController;
    bool _isShowIncomeInIngame = true;
    Ref<AnimatedNumberInfoUiElement> _animatedNumberPrefab;
    Ref<SceneObject> _spawnIncomePoint;

    RoutineHandle _timer;

    BOOST_DESCRIBE_CLASS(CommonIdlerLevelAddMoneyController, (Component), (), (),
                         (_tapReward, _idleReward, _idleRewardDelay, _rewardColor, _valueIntervalForColor,
                          _inputController, _isShowIncomeInIngame, _animatedNumberPrefab, _spawnIncomePoint))
};

} // namespace framework
