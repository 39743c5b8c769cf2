/*
 * Answers each condition from the live state of a singleton manager and names the controller whose
 * event announces changes to that state. The two methods of a condition belong together:
 * ConditionController must point at the source that IsSuccessImpl reads, or a component would keep
 * showing an outdated result. The answers here are raw; the base class applies the revert flag
 * afterwards.
 */
#include "framework/ui/conditions/conditions.h"

#include "framework/levels/common_levels_manager.h"
#include "framework/player/statistics_manager.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

bool CommonConditionsUtils::IsConditionsSuccess(const std::vector<Owned<CommonConditionBase>>& conditions) {
    // Goes through IsSuccess, so reverted conditions count as reverted. Stops at the first
    // failure, and an empty list succeeds.
    return std::ranges::all_of(conditions, &CommonConditionBase::IsSuccess);
}

IConditionController& AdsDisabledCondition::ConditionController() const {
    return *AdvertisementManager::Instance();
}

bool AdsDisabledCondition::IsSuccessImpl() const {
    return AdvertisementManager::Instance()->IsAdsDisabled();
}

IConditionController& BattlesCountCondition::ConditionController() const {
    return *StatisticsManager::Instance();
}

bool BattlesCountCondition::IsSuccessImpl() const {
    // The bound is inclusive: with a minimum of 3, two battles fail and three pass.
    return CommonStatisticsManagerData::BattlesCount->Value() >= _minValue;
}

IConditionController& CompletedLevelsCondition::ConditionController() const {
    return *StatisticsManager::Instance();
}

bool CompletedLevelsCondition::IsSuccessImpl() const {
    return CommonStatisticsManagerData::CompletedLevelsCount->Value() >= _minValue;
}

IConditionController& CurrentScreenCondition::ConditionController() const {
    return ScreensManager::Instance()->ScreenListener();
}

bool CurrentScreenCondition::IsSuccessImpl() const {
    const Ref<CanvasVisualBase> screen = ScreensManager::Instance()->CurrentScreen().Value();
    // With no current screen the raw answer is false, so a reverted condition holds then.
    return screen && _screenType.Matches(*screen);
}

IConditionController& GameStateCondition::ConditionController() const {
    return *GameStateManager::Instance();
}

bool GameStateCondition::IsSuccessImpl() const {
    // One match among the listed states is enough; an empty list matches none.
    return std::ranges::count(_states, GameStateManager::Instance()->GetGameState()) > 0;
}

IConditionController& LevelStartedCondition::ConditionController() const {
    return *CommonLevelsManager::Instance();
}

bool LevelStartedCondition::IsSuccessImpl() const {
    return CommonLevelsManager::Instance()->IsLevelStarted.Value();
}

IConditionController& NestingIndexCondition::ConditionController() const {
    return ScreensManager::Instance()->NestingListener();
}

bool NestingIndexCondition::IsSuccessImpl() const {
    return ScreensManager::Instance()->NestingIndex().Value() == _targetIndex;
}

} // namespace framework
