#include "ads_economy_test.h"
#include "framework/economy/offline/offline_reward.h"

namespace framework {
namespace {

class OfflineRewardTest : public AdsEconomyTest {
protected:
    OfflineRewardTest() {
        AddContent("Test/Coins.asset", R"({"class": "MainCurrencyRewardSO", "amountToAdd": 1})");
        AddContent("Test/Offline.asset", R"({"class": "OfflineRewardConfig", "offlineReward": "Test/Coins",
            "offlineMinutesRange": [5, 120]})");
        AddConfig("Test/Offline");
    }

    static OfflineRewardManager& Offline() { return *OfflineRewardManager::Instance(); }
    void ComeBackAfter(double minutes) {
        GameExitManager::Instance()->DummyCall();
        Restart(TimeSpan::FromMinutes(minutes));
        Offline().SetCustomReward(10);
    }
};

TEST_F(OfflineRewardTest, MinutesAwayAreCutToTheRangeAndPaidAtTheCustomIncomeWithoutAnIdleProgression) {
    const struct {
        double minutesAway;
        int minutes;
        double reward;
    } cases[] = {{3, 0, 0}, {5, 5, 50}, {59.9, 59, 590}, {500, 120, 1200}};
    for (const auto& [minutesAway, minutes, reward] : cases) {
        ComeBackAfter(minutesAway);
        EXPECT_EQ(Offline().RewardAmount(), reward) << minutesAway;
        EXPECT_EQ(Offline().HasReward(), reward > 0);
        if (reward > 0)
            EXPECT_EQ(Offline().MinutesOffline(), minutes);
    }
}

TEST_F(OfflineRewardTest, TestMinutesOverrideTheAbsenceAndALockKeepsTheReward) {
    ComeBackAfter(500);
    Load<OfflineRewardConfig>("Test/Offline")->TestMinutes = 30;
    Offline().RefreshReward();
    EXPECT_EQ(Offline().RewardAmount(), 300);

    int announcements = 0;
    Offline().OnPreShowPopup.Add([&] { ++announcements; });
    Offline().LockPopupShow();
    EXPECT_FALSE(Offline().TryShowRewardPopup());
    EXPECT_EQ(Offline().RewardAmount(), 300);
    EXPECT_EQ(announcements, 1);
    Offline().UnlockPopupShow(false);
    EXPECT_TRUE(Offline().CanShowPopup());
    Load<OfflineRewardConfig>("Test/Offline")->TestMinutes = -1;
}

} // namespace
} // namespace framework
