// The four currencies: `MainMoneyHandler::Instance()->TrySpend(50)`. A handler owns a saved balance, and announces each
// change of it.
#pragma once

#include "engine/render/sprite.h"
#include "framework/economy/currencies/resource_handler.h"
#include "framework/values/spend_implementation.h"

namespace framework {

class CurrencyHandlerSaveData;
class RewardSO;

struct CurrencyUpdateData {
    double newBalance = 0;
    /// The balance that was last announced or remembered.
    double oldBalance = 0;
};

class CurrencyDataConfig : public Asset {
public:
    /// The balance of a new player.
    float DefaultValue() const { return _defaultValue; }
    const Ref<Sprite>& GetSprite() const { return _sprite; }

private:
    float _defaultValue = 0;
    Ref<Sprite> _sprite;

    BOOST_DESCRIBE_CLASS(CurrencyDataConfig, (Asset), (), (), (_defaultValue, _sprite))
};

class ICurrencyHandler {
public:
    /// Also raised when the balance stayed the same.
    Event<CurrencyUpdateData> UpdateBalance;

    virtual ~ICurrencyHandler() = default;
    virtual double Balance() const = 0;
    virtual void AddResource(double addValue) = 0;
    /// Unchecked: the balance may go below zero.
    virtual void RemoveResource(double removeValue) = 0;

    /// Both credit at once and leave the announcement to the next RefreshBalance, as when coins are still flying. They
    /// switch announcements on again, even if those were off before.
    virtual void CollectWithoutUpdateBalance(const Ref<RewardSO>& reward) = 0;
    virtual void CollectWithoutUpdateBalance(double value) = 0;
    /// Announces the balance, unless announcements are switched off.
    virtual void RefreshBalance() = 0;
    virtual void EnableBalanceRefresh() = 0;
    virtual void SwitchBalanceRefresh(bool canRefresh, bool withRefresh) = 0;
    /// Makes the present balance the old one of the next announcement.
    virtual void RememberBalance() = 0;
};

template <class U>
class CurrencyHandler : public ResourceHandler<U, double>, public ISpendImplementation, public ICurrencyHandler {
public:
    /// A balance that was never set, or was left below zero, starts from the configured default.
    void Initialize() override;

    const Ref<CurrencyDataConfig>& CurrencyData() const { return _currencyData; }
    double Balance() const override;
    void AddResource(double addValue) override { ChangeBalance(Balance() + addValue); }
    void RemoveResource(double removeValue) override { ChangeBalance(Balance() - removeValue); }
    void SetResource(double value) { ChangeBalance(value); }

    bool IsEnoughCurrency(double needAmount) const { return needAmount <= Balance(); }
    bool TrySpend(double amount);
    bool CanSpendValue(double value) override { return IsEnoughCurrency(value); }
    /// Answers inside the call. Without a callback nothing is spent.
    void TrySpendValue(Callback<bool> callback, double value) override;

    void CollectWithoutUpdateBalance(const Ref<RewardSO>& reward) override;
    void CollectWithoutUpdateBalance(double value) override;
    void RefreshBalance() override;
    void EnableBalanceRefresh() override { SwitchBalanceRefresh(true, true); }
    void SwitchBalanceRefresh(bool canRefresh, bool withRefresh) override;
    void RememberBalance() override { _oldBalance = Balance(); }

protected:
    virtual CurrencyHandlerSaveData& SaveDataImpl() const = 0;
    virtual std::string DataConfigKey() const = 0;
    virtual void ChangeBalance(double newValue);

private:
    Ref<CurrencyDataConfig> _currencyData;
    CurrencyHandlerSaveData* _saveData = nullptr;
    bool _canRefreshBalance = true;
    double _oldBalance = 0;
};

class MainMoneyHandler : public CurrencyHandler<MainMoneyHandler> {
    CurrencyHandlerSaveData& SaveDataImpl() const override;
    std::string DataConfigKey() const override { return "Main"; }
};

class PremiumMoneyHandler : public CurrencyHandler<PremiumMoneyHandler> {
    CurrencyHandlerSaveData& SaveDataImpl() const override;
    std::string DataConfigKey() const override { return "Premium"; }
};

class KeysCurrencyHandler : public CurrencyHandler<KeysCurrencyHandler> {
    CurrencyHandlerSaveData& SaveDataImpl() const override;
    std::string DataConfigKey() const override { return "Keys"; }
};

/// Has a balance of its own, but shares the configuration of the keys.
class BuildingCurrencyHandler : public CurrencyHandler<BuildingCurrencyHandler> {
    CurrencyHandlerSaveData& SaveDataImpl() const override;
    std::string DataConfigKey() const override { return "Keys"; }
};

extern template class CurrencyHandler<MainMoneyHandler>;
extern template class CurrencyHandler<PremiumMoneyHandler>;
extern template class CurrencyHandler<KeysCurrencyHandler>;
extern template class CurrencyHandler<BuildingCurrencyHandler>;

} // namespace framework
