/*
 * Keeps an object's visibility in step with its conditions: Subscribe hooks Refresh to each
 * condition's controller and then refreshes once, so the state is right before any change arrives.
 */
#include "framework/ui/conditions/condition_components.h"

#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

void CommonConditionComponentBase::Subscribe() {
    for (const Owned<CommonConditionBase>& condition : _conditions)
        _subscriptions.push_back(
            condition->ConditionController().OnConditionRefresh.Add(this, &CommonConditionComponentBase::Refresh));
    Refresh();
}

void CommonConditionComponentBase::Unsubscribe() {
    // The member list is emptied before the first Cancel, so calling again cancels nothing twice.
    for (Subscription& subscription : std::exchange(_subscriptions, {}))
        subscription.Cancel();
}

void CommonConditionComponentBase::Refresh() {
    if (_switcher)
        _switcher->SwitchActivity(IsConditionsSuccess());
    else
        SetActive(IsConditionsSuccess());
}

} // namespace framework
