/*
 * Turns presses in an idle level into taps, and taps and time into money. The input controller
 * gathers two flags and checks them together in the late update, then raises its tap event. The
 * money controller answers that event by collecting the tap reward, runs a timer for the idle
 * reward, and keeps both multipliers in step with the income card. Its Initialize makes the
 * subscriptions and its StartLevel only starts the timer, so after Dispose or FinishLevel it needs
 * Initialize again before taps pay.
 */
#include "framework/economy/idle_progression/idler_level_controllers.h"

#include "framework/levels/common_levels_manager.h"
#include "framework/pool/default_pool.h"
#include "framework/runtime/delay_manager.h"
#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/scene_kit/input/common_clickable_game_elements_controller.h"
#include "framework/scene_kit/input/common_input_reader.h"
#include "framework/ui/widgets/animated_number_info_ui_element.h"
#include "framework/utils/string_utils.h"

namespace framework {

// The exchange makes a second start do nothing, so the handlers are never added twice within one
// level.
void CommonIdlerLevelInputController::StartLevel() {
    if (std::exchange(_isStarted, true))
        return;
    MainGameMonoBehavour::Instance()->LateUpdateEvent.Add(this, &CommonIdlerLevelInputController::DetectTap);
    _clickableGameElementsController->OnMissClickEvent.Add(this, &CommonIdlerLevelInputController::Missed);
    _clickableGameElementsController->Initialize();
    _inputReader->OnPointerDownEvent.Add(this, &CommonIdlerLevelInputController::Pressed);
    _inputReader->Initialize();
}

void CommonIdlerLevelInputController::FinishLevel(CommonLevelFinishInfo) {
    Dispose();
}

// Can run more than once, for instance from FinishLevel and again at teardown: the guarded part
// runs only after a start, and the rest just resets state. Listeners hear of the tapper going off
// only if it was on.
void CommonIdlerLevelInputController::Dispose() {
    if (std::exchange(_isStarted, false)) {
        MainGameMonoBehavour::Instance()->LateUpdateEvent.RemoveAll(this);
        _clickableGameElementsController->OnMissClickEvent.RemoveAll(this);
        _inputReader->OnPointerDownEvent.RemoveAll(this);
        _inputReader->Dispose();
        _clickableGameElementsController->Dispose();
    }
    _stopTapping.Stop();
    _isTouchInputArea = _isMissOnGameElement = false;
    SetIsTapperActive(false);
}

void CommonIdlerLevelInputController::SetIsTapperActive(bool isActive) {
    if (std::exchange(_isTapperActive, isActive) != isActive)
        OnTapperActivityChanged.Raise(isActive);
}

// A tap needs both flags within the same pass. They are cleared each time, tap or not, so a flag
// left from one frame cannot pair with one from a later frame.
void CommonIdlerLevelInputController::DetectTap() {
    const bool isTap = _isTouchInputArea && _isMissOnGameElement;
    _isTouchInputArea = _isMissOnGameElement = false;
    if (!isTap)
        return;
    SetIsTapperActive(true);
    // Each tap restarts the countdown: with a delay of 0.5 s and taps at 0 and 0.3 s, the tapper
    // goes off at 0.8 s. With a delay of zero or less no stop is scheduled, and it stays active
    // until Dispose.
    if (_delayDisableTapper > 0) {
        _stopTapping.Stop();
        _stopTapping = DelayManager::Instance()->ExecuteInTime(_delayDisableTapper,
                                                               {this, &CommonIdlerLevelInputController::StopTapping});
    }
    _tapImpact.Impact();
    OnTapEvent.Raise();
}

void CommonIdlerLevelInputController::StopTapping() {
    if (_isTapperActive)
        SetIsTapperActive(false);
}

void CommonIdlerLevelAddMoneyController::Initialize() {
    const Ref<IdleProgressionManager> manager = IdleProgressionManager::Instance();
    // The card is looked up first because GetProgressValue gives 0 for a type not in use, and a
    // multiplier of 0 would wipe out both rewards.
    if (manager->GetModelInfo(IdleProgressionType::IngameIncome))
        ApplyIngameIncome(manager->GetProgressValue(IdleProgressionType::IngameIncome));
    else
        LogError("CommonIdlerLevelAddMoneyController: there is no in-level income card; the rewards keep their own "
                 "multipliers");
    _inputController->OnTapEvent.RemoveAll(this);
    _inputController->OnTapEvent.Add(this, &CommonIdlerLevelAddMoneyController::Tapped);
    manager->OnUpgradeEvent.RemoveAll(this);
    manager->OnUpgradeEvent.Add(this, &CommonIdlerLevelAddMoneyController::Upgraded);
}

void CommonIdlerLevelAddMoneyController::Upgraded(IdleProgressionType type, float value) {
    if (type == IdleProgressionType::IngameIncome)
        ApplyIngameIncome(value);
}

void CommonIdlerLevelAddMoneyController::ApplyIngameIncome(float value) {
    _idleReward->SetRewardMultiplier(value);
    _tapReward->SetRewardMultiplier(value);
}

void CommonIdlerLevelAddMoneyController::StartLevel() {
    // A timer still running from an earlier start would pay alongside the new one. A delay of zero
    // or less leaves timed income off.
    _timer.Stop();
    if (_idleRewardDelay > 0)
        _timer = StartRoutine(PayOnTimer());
}

void CommonIdlerLevelAddMoneyController::FinishLevel(CommonLevelFinishInfo) {
    Dispose();
}

void CommonIdlerLevelAddMoneyController::Dispose() {
    _inputController->OnTapEvent.RemoveAll(this);
    // Asks for the manager only while there is one, as teardown may come after it is gone.
    if (IdleProgressionManager::HasInstance())
        IdleProgressionManager::Instance()->OnUpgradeEvent.RemoveAll(this);
    _timer.Stop();
}

void CommonIdlerLevelAddMoneyController::Tapped() {
    _tapReward->Collect();
    ShowIncome(_tapReward->AmountToAdd());
}

Routine CommonIdlerLevelAddMoneyController::PayOnTimer() {
    while (true) {
        // Waits before paying, so a delay of 2 s pays at 2, 4 and 6 s, not at the start. The loop
        // has no end of its own; stopping _timer ends it.
        co_await Wait::Seconds(_idleRewardDelay);
        _idleReward->Collect();
        ShowIncome(_idleReward->AmountToAdd());
    }
}

void CommonIdlerLevelAddMoneyController::ShowIncome(double value) {
    std::string text = StringUtils::BigNumberToString(value, 3, true);
    // The value's place within the interval picks the colour from the gradient.
    const Color color = _rewardColor.Evaluate(_valueIntervalForColor.RatioByValue(value));
    if (_isShowIncomeInIngame && _animatedNumberPrefab && _spawnIncomePoint) {
        // The number goes under the spawn point's parent unless the current level offers a canvas
        // root of its own. Each link may be absent, and then the parent stays.
        Ref<SceneObject> root = _spawnIncomePoint->Parent();
        if (CommonLevelsManager::HasInstance())
            if (const Ref<CommonLevel> level = CommonLevelsManager::Instance()->CurrentLevel())
                if (const Ref<RectTransform> levelRoot = level->CanvasUiSpawnObjectsRoot())
                    root = &levelRoot->GetSceneObject();
        const auto number = PoolUtils::GetFromPool(_animatedNumberPrefab, root);
        number->SetupForTransform(_spawnIncomePoint);
        number->Initialize(text, color);
    }
    // Raised even when no number is shown, so listeners hear of each income. The text is moved
    // here because this is its last use.
    OnMoneyAdd.Raise(std::move(text), color);
}

} // namespace framework
