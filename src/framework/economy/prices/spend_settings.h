// Prices. A price is an asset that says what is paid, with what, and how that reads on a button.
#pragma once

#include "engine/render/sprite.h"
#include "framework/values/spend_implementation.h"

namespace framework {

class SpendSettingsBase : public Asset {
public:
    /// The way to pay, chosen at first use.
    const Ref<ISpendImplementation>& Implementation();

    /// For the kinds that do not compute it, 0 until it is set.
    virtual double SpendValue() const { return _spendValue; }
    void SetSpendValue(double value) { _spendValue = value; }
    /// What the growing prices grow by. All users of the asset share it.
    float SpendOffsetMultiplier() const { return _spendOffsetMultiplier; }
    void SetSpendOffsetMultiplier(float multiplier) { _spendOffsetMultiplier = multiplier; }

    /// A term.
    virtual std::string GetText(double spendValue) const;
    std::string Text() const { return GetText(SpendValue()); }

    bool CanSpendValue(double value) { return Implementation()->CanSpendValue(value); }
    bool CanSpend() { return CanSpendValue(SpendValue()); }
    /// Pays also without a callback, which runs before the price's own reaction.
    virtual void TrySpendValue(Callback<bool> callback, double value);
    void TrySpend(Callback<bool> callback) { TrySpendValue(std::move(callback), SpendValue()); }

protected:
    virtual Ref<ISpendImplementation> DefaultImplementation() = 0;
    virtual void FailSpend() {}
    virtual void SuccessSpend();

private:
    /// Significant digits of the text.
    int _amountNumbers = 3;
    std::string _successSpendEventName;

    Ref<ISpendImplementation> _implementation;
    double _spendValue = 0;
    float _spendOffsetMultiplier = 1;

    BOOST_DESCRIBE_CLASS(SpendSettingsBase, (Asset), (), (), (_amountNumbers, _successSpendEventName))
};

/// Shows a toast when the money does not suffice.
class SpendMainValueSettingsBase : public SpendSettingsBase {
protected:
    Ref<ISpendImplementation> DefaultImplementation() override;
    void FailSpend() override;

    BOOST_DESCRIBE_CLASS(SpendMainValueSettingsBase, (SpendSettingsBase), (), (), ())
};

class DefaultSpendMainValueSettings : public SpendMainValueSettingsBase {
public:
    double SpendValue() const override { return _price * SpendOffsetMultiplier(); }

private:
    double _price = 0;

    BOOST_DESCRIBE_CLASS(DefaultSpendMainValueSettings, (SpendMainValueSettingsBase), (), (), (_price))
};

class IncreasedSpendMainValueSettings : public SpendMainValueSettingsBase {
public:
    double SpendValue() const override {
        return static_cast<float>(_mainCurrencyValue) +
               SpendOffsetMultiplier() * static_cast<float>(_increaseDeltaValue);
    }

private:
    int _mainCurrencyValue = 0;
    int _increaseDeltaValue = 0;

    BOOST_DESCRIBE_CLASS(IncreasedSpendMainValueSettings, (SpendMainValueSettingsBase), (), (),
                         (_mainCurrencyValue, _increaseDeltaValue))
};

class SpendPremiumValueSettings : public SpendSettingsBase {
    Ref<ISpendImplementation> DefaultImplementation() override;

    BOOST_DESCRIBE_CLASS(SpendPremiumValueSettings, (SpendSettingsBase), (), (), ())
};

class KeysCurrencySpendSettings : public SpendSettingsBase {
    Ref<ISpendImplementation> DefaultImplementation() override;

    BOOST_DESCRIBE_CLASS(KeysCurrencySpendSettings, (SpendSettingsBase), (), (), ())
};

/// Costs one rewarded video, whatever the value.
class SpendForAdSettings : public SpendSettingsBase {
public:
    std::string GetText(double /*spendValue*/) const override { return _text; }
    void TrySpendValue(Callback<bool> callback, double value) override;

private:
    Ref<ISpendImplementation> DefaultImplementation() override;

    std::string _placement = "free_reward_for_ad";
    std::string _text = "Free";

    BOOST_DESCRIBE_CLASS(SpendForAdSettings, (SpendSettingsBase), (), (), (_placement, _text))
};

/// Asks the same value of each of several prices. It pays none unless all can be paid; when one still fails, as a video
/// may, the others stay paid.
class GroupSpendImplementation : public Object, public ISpendImplementation {
public:
    explicit GroupSpendImplementation(std::vector<Required<SpendSettingsBase>> settings);

    const std::vector<Required<SpendSettingsBase>>& Settings() const { return _settings; }
    bool CanSpendValue(double value) override;
    void TrySpendValue(Callback<bool> callback, double value) override;

private:
    std::vector<Required<SpendSettingsBase>> _settings;
};

class GroupSpendValueSettings : public SpendSettingsBase {
    Ref<ISpendImplementation> DefaultImplementation() override;

    std::vector<Required<SpendSettingsBase>> _spends;

    Owned<GroupSpendImplementation> _group;

    BOOST_DESCRIBE_CLASS(GroupSpendValueSettings, (SpendSettingsBase), (), (), (_spends))
};

/// All that a spend button needs, in one record.
struct CommonSpendInfo {
    double Value = 0;
    Ref<SpendSettingsBase> Settings;
    Ref<engine::Sprite> Sprite;

    BOOST_DESCRIBE_CLASS(CommonSpendInfo, (), (Value, Settings, Sprite), (), ())
};

} // namespace framework
