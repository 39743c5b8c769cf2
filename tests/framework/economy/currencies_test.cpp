/*
 * Checks how currency handlers save, migrate, spend and announce their balances. Most tests
 * subscribe to the balance update and compare a log of "old>new" entries, so both the amounts and
 * the number of announcements matter.
 */
#include "economy_test.h"
#include "framework/economy/currencies/currency_save_data.h"

namespace framework {
namespace {

class CurrenciesTest : public EconomyTest {
protected:
    void Listen() {
        // The balance is set before subscribing, so this change does not appear in the log.
        Money().SetResource(100);
        Money().UpdateBalance.Add([&log = _log](CurrencyUpdateData data) {
            log.push_back(fmt::format("{}>{}", data.oldBalance, data.newBalance));
        });
    }
};

TEST_F(CurrenciesTest, BalancesSurviveARestartApartFromDebts) {
    const double start = Money().CurrencyData()->DefaultValue();
    EXPECT_EQ(Money().Balance(), start);
    // A debt is a valid balance while running, but after the restart the main currency is back at
    // its default. The positive balances 2.5 and 7 are kept.
    Money().SetResource(-3);
    PremiumMoneyHandler::Instance()->AddResource(2.5);
    BuildingCurrencyHandler::Instance()->AddResource(7);
    EXPECT_EQ(Money().Balance(), -3);

    Restart();
    EXPECT_EQ(Money().Balance(), start);
    EXPECT_EQ(PremiumMoneyHandler::Instance()->Balance(), 2.5);
    EXPECT_EQ(BuildingCurrencyHandler::Instance()->Balance(), 7);
    EXPECT_EQ(KeysCurrencyHandler::Instance()->Balance(), 0);
}

TEST_F(CurrenciesTest, MigratesEveryKindOfOldValue) {
    // Numbers of each type convert to double, a value of an unusable type becomes 0, and an empty
    // one becomes -1.
    const std::pair<std::any, double> cases[] = {{12.5, 12.5}, {2.5f, 2.5}, {7, 7}, {std::string("x"), 0}, {{}, -1}};
    MainCurrencySaveData data;
    for (const auto& [old, balance] : cases) {
        TestLegacyStore().Put("CURRENCY_MAIN", old, "\xD0\xA1urrenciesData.es3");
        data.SaveMigrate();
        EXPECT_EQ(data.Balance, balance);
    }

    // Starts from 5 so that the -1 after a failed read is seen to overwrite the old balance.
    data.Balance = 5;
    TestLegacyStore().isBroken = true;
    data.SaveMigrate();
    EXPECT_EQ(data.Balance, -1);
    ExpectError("the legacy store is broken");
}

TEST_F(CurrenciesTest, SpendsNoMoreThanThereIs) {
    Listen();
    Money().OnSpendImplRefresh.Add(Note("refresh"));
    EXPECT_FALSE(Money().TrySpend(100.001));
    Money().TrySpendValue({}, 10);
    EXPECT_THAT(_log, IsEmpty());

    EXPECT_TRUE(Money().TrySpend(100));
    // Adding nothing is still announced, hence the 0>0 entry.
    Money().AddResource(0);
    EXPECT_THAT(_log, ElementsAre("100>0", "refresh", "0>0", "refresh"));
}

TEST_F(CurrenciesTest, SilentCreditsAreAnnouncedLaterAsOne) {
    Listen();
    Money().CollectWithoutUpdateBalance(14);
    Money().CollectWithoutUpdateBalance(Load<RewardSO>("Economy/Coin"));
    Money().RefreshBalance();
    // The silent 14 and the coin's 1 are reported together: 100 to 115.
    EXPECT_THAT(TakeLog(), ElementsAre("100>115"));

    Money().SwitchBalanceRefresh(false, true);
    Money().AddResource(5);
    // Remembering 120 makes it the old value of the next announcement, so the held back 5 is never
    // reported as a change.
    Money().RememberBalance();
    Money().EnableBalanceRefresh();
    EXPECT_THAT(TakeLog(), ElementsAre("120>120"));

    Money().SwitchBalanceRefresh(false, false);
    Money().CollectWithoutUpdateBalance(1);
    Money().AddResource(1);
    // The silent 1 is included in the next announced change, which therefore covers 2.
    EXPECT_THAT(TakeLog(), ElementsAre("120>122"));
}

} // namespace
} // namespace framework
