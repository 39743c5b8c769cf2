/*
 * Compares player statistics with target values and shows or hides the object by the result, which
 * is worked out again at each Show.
 */
#include "framework/ui/elements/condition_ui_element.h"

#include "framework/state/statistics_data.h"

namespace framework {

namespace {

int Statistic(std::string_view type) {
    if (type == ConditionUiTypes::BattlesCount)
        return CommonStatisticsManagerData::BattlesCount->Value();
    // An unknown type yields -1, which fails any target of zero or more.
    return type == ConditionUiTypes::WinsCount ? CommonStatisticsManagerData::FullCompletedLevelsCount() : -1;
}

} // namespace

bool ConditionUiElement::IsCondition() const {
    // The loop stops at the first condition that settles the answer: a met one under _useOr, an
    // unmet one otherwise. Conditions of type None are skipped, so a list without real conditions
    // gives true normally and false under _useOr.
    for (const ConditionInfo& condition : _currentConditions)
        if (condition.Type != ConditionUiTypes::None && (Statistic(condition.Type) >= condition.TargetValue) == _useOr)
            return _useOr;
    return !_useOr;
}

} // namespace framework
