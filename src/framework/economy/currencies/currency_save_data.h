// The saved balances, one file for each currency.
#pragma once

#include "framework/save/tolmira_save_data.h"

namespace framework {

class CurrencyHandlerSaveData : public TolmiraSaveData {
public:
    static constexpr double NeverSet = -1;
    /// The first letter is a Cyrillic one, as the old save system spelled it.
    static constexpr const char* LegacyFile = "\u0421urrenciesData.es3";

    double Balance = NeverSet;

    void LoadFinish() override {
        // A debt is the handler's to settle.
        KeepWithin("Balance", Balance, -LargestAmount, LargestAmount);
    }

protected:
    /// NeverSet for a value that is missing or unreadable, and 0 for one that is no number.
    double LoadOldData(std::string_view key) const;

private:
    /// Nothing when the key holds another type.
    template <class T>
    std::optional<T> TryLoad(std::string_view key, T defaultValue) const;

    BOOST_DESCRIBE_CLASS(CurrencyHandlerSaveData, (), (Balance), (), ())
};

class MainCurrencySaveData : public CurrencyHandlerSaveData {
public:
    void SaveMigrate() override { Balance = LoadOldData("CURRENCY_MAIN"); }

    BOOST_DESCRIBE_CLASS(MainCurrencySaveData, (CurrencyHandlerSaveData), (), (), ())
};

class PremiumCurrencySaveData : public CurrencyHandlerSaveData {
public:
    void SaveMigrate() override { Balance = LoadOldData("CURRENCY_PREMIUM"); }

    BOOST_DESCRIBE_CLASS(PremiumCurrencySaveData, (CurrencyHandlerSaveData), (), (), ())
};

class KeysCurrencySaveData : public CurrencyHandlerSaveData {
public:
    void SaveMigrate() override { Balance = LoadOldData("keys_currency"); }

    BOOST_DESCRIBE_CLASS(KeysCurrencySaveData, (CurrencyHandlerSaveData), (), (), ())
};

class BuildingCurrencySaveData : public CurrencyHandlerSaveData {
    BOOST_DESCRIBE_CLASS(BuildingCurrencySaveData, (CurrencyHandlerSaveData), (), (), ())
};

} // namespace framework
