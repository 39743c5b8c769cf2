// Rewards that are an amount of one currency.
#pragma once

#include "framework/economy/currencies/currency_handlers.h"
#include "framework/economy/rewards/reward_so.h"
#include "framework/utils/string_utils.h"

namespace framework {

// The narrowest view of a reward, for code that needs the authored figure and nothing about the
// currency.
class IHasAmount {
public:
    virtual ~IHasAmount() = default;
    /// As authored.
    virtual double Amount() const = 0;
};

/// A currency reward, whichever its currency: `reward.As<ICurrencyReward>()`.
class ICurrencyReward : public IHasAmount {
public:
    virtual double AdditionalAmount() const = 0;
    virtual void SetAdditionalAmount(double amount) = 0;
    /// The multiplier times the amount, plus the additional amount.
    virtual double AmountToAdd() const = 0;
    // The typed handler seen through its interface, so a caller can reach the balance without
    // knowing H.
    virtual Ref<ICurrencyHandler> GetCurrencyHandler() = 0;

    // The members from here on let a caller who holds just this interface show and collect the
    // reward without casting back to the asset.
    virtual Ref<RewardUIElementBase> UiElement() = 0;
    virtual std::string RewardType() = 0;
    virtual Ref<Sprite> GetSprite() = 0;
    virtual std::string Text() = 0;
    virtual std::string Name() = 0;
    virtual void Collect() = 0;
    virtual void CollectValue(double value) = 0;
};

// H is the currency's handler class, and the reward's data is a double. The class answers what is
// added (DataForAdd) and where it goes (Handler), and joins the reward side and the interface
// side, which declare some of the same methods.
template <class H>
class CurrencyRewardSO : public CustomizableRewardSO<H, double>, public ICurrencyReward {
public:
    // Leaves out the multiplier and the additional amount; AmountToAdd has both.
    double Amount() const override { return _amountToAdd; }
    double AdditionalAmount() const override { return _additionalAmount; }
    void SetAdditionalAmount(double amount) override { _additionalAmount = amount; }
    /// Makes up the difference through the additional amount.
    void SetAmount(double newValue) { _additionalAmount = newValue - _amountToAdd; }
    // The multiplier scales the authored part alone: 100 authored with 20 additional gives 220 at
    // a multiplier of 2, not 240. For the same reason SetAmount(120) gives exactly 120 at a
    // multiplier of 1 only.
    double AmountToAdd() const override { return this->RewardMultiplier() * _amountToAdd + _additionalAmount; }
    double DataForAdd() override { return AmountToAdd(); }
    Ref<H> Handler() override { return H::Instance(); }
    Ref<ICurrencyHandler> GetCurrencyHandler() override { return Handler(); }

    bool CanCollect() override { return true; }
    float RewardWeight() override { return 0; }
    // The fallback for a currency without a type of its own; the four subclasses below each
    // override it.
    std::string RewardType() override { return RewardTypes::None; }
    // Shows the amount with multiplier and addition, while ToString gives the authored one.
    std::string Text() override { return StringUtils::BigNumberToString(AmountToAdd(), _textAmountNumber); }
    std::string Name() override { return _displayName; }
    std::string ToString() const { return ToText(_amountToAdd); }

    // The qualified name matters here and in the three forwards below: an unqualified call would
    // resolve to this same override and never return.
    Ref<RewardUIElementBase> UiElement() override { return RewardSO::UiElement(); }
    Ref<Sprite> GetSprite() override { return RewardSO::GetSprite(); }
    void Collect() override { CustomizableRewardSO<H, double>::Collect(); }
    void CollectValue(double value) override { RewardSO::CollectValue(value); }

private:
    double _amountToAdd = 0;
    /// Significant digits of the text.
    int _textAmountNumber = 3;
    std::string _displayName;

    // Runtime state, changed by the two setters and left out of the described members below, so it
    // is not authored with the rest.
    double _additionalAmount = 0;

    BOOST_DESCRIBE_CLASS(CurrencyRewardSO, (RewardSO), (), (), (_amountToAdd, _textAmountNumber, _displayName))
};

// This class and the three after it each pair one handler with its reward type; amounts, text and
// collecting stay in the template.
class MainCurrencyRewardSO : public CurrencyRewardSO<MainMoneyHandler> {
public:
    std::string RewardType() override { return RewardTypes::CurrencyMain; }

    BOOST_DESCRIBE_CLASS(MainCurrencyRewardSO, (CurrencyRewardSO<MainMoneyHandler>), (), (), ())
};

class PremiumCurrencyRewardSO : public CurrencyRewardSO<PremiumMoneyHandler> {
public:
    std::string RewardType() override { return RewardTypes::Premium; }

    BOOST_DESCRIBE_CLASS(PremiumCurrencyRewardSO, (CurrencyRewardSO<PremiumMoneyHandler>), (), (), ())
};

class KeysCurrencyReward : public CurrencyRewardSO<KeysCurrencyHandler> {
public:
    std::string RewardType() override { return RewardTypes::Key; }

    BOOST_DESCRIBE_CLASS(KeysCurrencyReward, (CurrencyRewardSO<KeysCurrencyHandler>), (), (), ())
};

class BuildingCurrencyReward : public CurrencyRewardSO<BuildingCurrencyHandler> {
public:
    std::string RewardType() override { return RewardTypes::Build; }

    BOOST_DESCRIBE_CLASS(BuildingCurrencyReward, (CurrencyRewardSO<BuildingCurrencyHandler>), (), (), ())
};

} // namespace framework
