/*
 * Connects each kind of price to the handler that takes the payment: a currency, a rewarded video
 * or a group of other prices. SpendSettingsBase passes the payment to that handler and, on the
 * answer, runs the caller's callback and then its own success or failure step. A group spreads one
 * request over its parts and joins their answers into one.
 */
#include "framework/economy/prices/spend_settings.h"

#include "framework/economy/currencies/currency_handlers.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/ui/toasts/toast_manager.h"
#include "framework/utils/string_utils.h"

namespace framework {

const Ref<ISpendImplementation>& SpendSettingsBase::Implementation() {
    if (!_implementation)
        _implementation = DefaultImplementation();
    return _implementation;
}

std::string SpendSettingsBase::GetText(double spendValue) const {
    return StringUtils::BigNumberToString(spendValue, _amountNumbers);
}

void SpendSettingsBase::TrySpendValue(Callback<bool> callback, double value) {
    const auto finish = [this, callback](bool isPaid) {
        callback(isPaid);
        if (isPaid)
            SuccessSpend();
        else
            FailSpend();
    };
    Implementation()->TrySpendValue({this, finish}, value);
}

void SpendSettingsBase::SuccessSpend() {
    if (!_successSpendEventName.empty())
        AnalyticsManager::Instance()->SendEvent(_successSpendEventName);
}

Ref<ISpendImplementation> SpendMainValueSettingsBase::DefaultImplementation() {
    return MainMoneyHandler::Instance();
}

void SpendMainValueSettingsBase::FailSpend() {
    ToastManager::Instance()->ShowNoMainCurrency();
}

Ref<ISpendImplementation> SpendPremiumValueSettings::DefaultImplementation() {
    return PremiumMoneyHandler::Instance();
}

Ref<ISpendImplementation> KeysCurrencySpendSettings::DefaultImplementation() {
    return KeysCurrencyHandler::Instance();
}

Ref<ISpendImplementation> SpendForAdSettings::DefaultImplementation() {
    return AdvertisementManager::Instance();
}

void SpendForAdSettings::TrySpendValue(Callback<bool> callback, double value) {
    // Set just before the request, since the payment call itself carries no placement.
    AdvertisementManager::Instance()->SetNextVideoPlacement(_placement);
    SpendSettingsBase::TrySpendValue(std::move(callback), value);
}

GroupSpendImplementation::GroupSpendImplementation(std::vector<Required<SpendSettingsBase>> settings)
    : _settings(std::move(settings)) {
    // Passes on a refresh of any part as the group's own, so a listener need only follow the
    // group.
    for (const Ref<SpendSettingsBase>& part : _settings)
        part->Implementation()->OnSpendImplRefresh.Add(this, [this] { OnSpendImplRefresh.Raise(); });
}

bool GroupSpendImplementation::CanSpendValue(double value) {
    bool canSpend = true;
    for (const Ref<SpendSettingsBase>& part : _settings)
        canSpend &= part->CanSpendValue(value);
    return canSpend;
}

void GroupSpendImplementation::TrySpendValue(Callback<bool> callback, double value) {
    const bool canSpend = CanSpendValue(value);
    // An empty group counts as payable and is answered here; with no part to reply, the callback
    // below would never run.
    if (!canSpend || _settings.empty())
        return callback(canSpend);

    struct Payment {
        // Starts at the full number of parts, so one that answers at once cannot end the count
        // early. For three parts answering true, false, true it goes 3, 2, 1, 0, and the callback
        // then runs once with false. The parts share it through the pointer, as each gets a copy
        // of the lambda.
        size_t unanswered;
        bool isPaid = true;
    };
    const auto countAnswer = [callback, payment = std::make_shared<Payment>(_settings.size())](bool isPaid) {
        payment->isPaid &= isPaid;
        if (--payment->unanswered == 0)
            callback(payment->isPaid);
    };
    for (const Ref<SpendSettingsBase>& part : _settings)
        part->TrySpendValue(countAnswer, value);
}

Ref<ISpendImplementation> GroupSpendValueSettings::DefaultImplementation() {
    // _group owns the implementation; the base class keeps only the reference returned here.
    _group = MakeOwned<GroupSpendImplementation>(_spends);
    return _group;
}

} // namespace framework
