/*
 * Keeps the balance shared in form by the four currencies: a change is written to the save data
 * first and then announced, unless announcements are off. Initialize must run before the balance
 * is used, because it sets the pointer that Balance reads through. The handlers differ in the save
 * record and the configuration key they supply.
 */
#include "framework/economy/currencies/currency_handlers.h"

#include "framework/economy/currencies/currency_save_data.h"
#include "framework/economy/rewards/reward_so.h"
#include "framework/save/tolmira_save.h"
#include "framework/settings/config_registry.h"

namespace framework {

template <class U>
void CurrencyHandler<U>::Initialize() {
    _currencyData = GetConfig<CurrencyDataConfig>(DataConfigKey());
    _saveData = &SaveDataImpl();
    // A saved zero is kept, since only a value below zero counts as unset. Without a configuration
    // the balance starts at 0.
    if (_saveData->Balance < 0)
        _saveData->Balance = _currencyData ? _currencyData->DefaultValue() : 0;
    RememberBalance();
}

template <class U>
double CurrencyHandler<U>::Balance() const {
    return _saveData->Balance;
}

template <class U>
bool CurrencyHandler<U>::TrySpend(double amount) {
    // Spending the exact balance is allowed: 3 out of 3 leaves 0.
    if (!IsEnoughCurrency(amount))
        return false;
    RemoveResource(amount);
    return true;
}

template <class U>
void CurrencyHandler<U>::TrySpendValue(Callback<bool> callback, double value) {
    if (callback)
        callback(TrySpend(value));
}

template <class U>
void CurrencyHandler<U>::CollectWithoutUpdateBalance(const Ref<RewardSO>& reward) {
    _canRefreshBalance = false;
    reward->Collect();
    _canRefreshBalance = true;
}

template <class U>
void CurrencyHandler<U>::CollectWithoutUpdateBalance(double value) {
    _canRefreshBalance = false;
    AddResource(value);
    _canRefreshBalance = true;
}

template <class U>
void CurrencyHandler<U>::RefreshBalance() {
    if (!_canRefreshBalance)
        return;
    // The old balance moves on only here or in RememberBalance. If 10 grows to 12 and then 15
    // while announcements are off, the next one reports 10 and 15.
    UpdateBalance.Raise({.newBalance = Balance(), .oldBalance = std::exchange(_oldBalance, Balance())});
    OnSpendImplRefresh.Raise();
}

template <class U>
void CurrencyHandler<U>::SwitchBalanceRefresh(bool canRefresh, bool withRefresh) {
    _canRefreshBalance = canRefresh;
    if (withRefresh)
        RefreshBalance();
}

template <class U>
void CurrencyHandler<U>::ChangeBalance(double newValue) {
    _saveData->Balance = newValue;
    RefreshBalance();
}

// The template bodies live in this file, so a new currency needs a line here and a matching extern
// one in the header.
template class CurrencyHandler<MainMoneyHandler>;
template class CurrencyHandler<PremiumMoneyHandler>;
template class CurrencyHandler<KeysCurrencyHandler>;
template class CurrencyHandler<BuildingCurrencyHandler>;

CurrencyHandlerSaveData& MainMoneyHandler::SaveDataImpl() const {
    return *TolmiraSave::Instance()->GetData<MainCurrencySaveData>();
}

CurrencyHandlerSaveData& PremiumMoneyHandler::SaveDataImpl() const {
    return *TolmiraSave::Instance()->GetData<PremiumCurrencySaveData>();
}

CurrencyHandlerSaveData& KeysCurrencyHandler::SaveDataImpl() const {
    return *TolmiraSave::Instance()->GetData<KeysCurrencySaveData>();
}

CurrencyHandlerSaveData& BuildingCurrencyHandler::SaveDataImpl() const {
    return *TolmiraSave::Instance()->GetData<BuildingCurrencySaveData>();
}

} // namespace framework
