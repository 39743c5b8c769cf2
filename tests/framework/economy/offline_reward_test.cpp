/*
 * Checks the reward for time spent away, first as a number from the manager and then as money paid
 * by its popup. The minutes away are cut to the configured range of 5 to 120 and multiplied by a
 * custom reward of 10 a minute. The first fixture restarts the game after a pause to create a real
 * absence, while the popup fixture sets TestMinutes on the config instead. A changed TestMinutes
 * counts after RefreshReward(), which therefore comes before the popup is shown.
 */
#include "ads_economy_test.h"
#include "framework/economy/offline/offline_reward.h"
#include "framework/ui/screens/screens_manager.h"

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
    // The custom reward is set after the restart, on the manager that the returning player meets.
    void ComeBackAfter(double minutes) {
        GameExitManager::Instance()->DummyCall();
        Restart(TimeSpan::FromMinutes(minutes));
        Offline().SetCustomReward(10);
    }
};

// Three minutes are under the lower limit and pay nothing at all. 59.9 minutes count as 59 whole
// ones and pay 590, and 500 are cut to 120 and pay 1200.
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
    // Replaces the real 500 minutes, so the refreshed reward is 30 x 10 = 300 and no longer 1200.
    Load<OfflineRewardConfig>("Test/Offline")->TestMinutes = 30;
    Offline().RefreshReward();
    EXPECT_EQ(Offline().RewardAmount(), 300);

    int announcements = 0;
    Offline().OnPreShowPopup.Add([&] { ++announcements; });
    Offline().LockPopupShow();
    // The announcement goes out even though the lock then stops the popup, and the refused attempt
    // does not use up the reward.
    EXPECT_FALSE(Offline().TryShowRewardPopup());
    EXPECT_EQ(Offline().RewardAmount(), 300);
    EXPECT_EQ(announcements, 1);
    Offline().UnlockPopupShow(false);
    EXPECT_TRUE(Offline().CanShowPopup());
    // The change was made on the loaded config itself, so it is undone here.
    Load<OfflineRewardConfig>("Test/Offline")->TestMinutes = -1;
}

/// The example's popup, which flies its coins to the currency bar before it credits them.
class OfflinePopupTest : public OfflineRewardTest {
protected:
    // This variant of the currency bar has an empty panel list, which leaves the coins no target.
    OfflinePopupTest() {
        AddContent(
            "Test/BarWithoutPanels.prefab",
            R"({"extends": "UI/Screens/CommonUniversalScreen", "CommonUniversalScreen": {"currencyInfos": []}})");
    }
    // Each test calls this first, because the screens have to be chosen before the first Step().
    // It also sets up an hour away, worth 60 x 10 = 600.
    void UseScreens(bool hasCoinPanel) {
        OverrideScreens(R"("Examples/Idle/OfflineRewardPopup")",
                        fmt::format(R"("universalScreenPrefab": "{}", )",
                                    hasCoinPanel ? "UI/Screens/CommonUniversalScreen" : "Test/BarWithoutPanels"));
        Step();
        GameExitManager::Instance()->DummyCall();
        Config()->TestMinutes = 60;
        Offline().SetCustomReward(10);
    }
    // Resetting in the destructor also covers a test that an assertion ends early.
    ~OfflinePopupTest() override { Config()->TestMinutes = -1; }

    Ref<OfflineRewardConfig> Config() { return Load<OfflineRewardConfig>("Test/Offline"); }
    static Ref<OfflineRewardPopup> Popup() { return Screens().GetScreen<OfflineRewardPopup>(); }
    /// Shows the reward of the hour away, collects it with the button at `path`, and says what it paid.
    double CollectWith(std::string_view path, bool isVideo) {
        // Works out the reward anew, since one test collects several times in the same run.
        Offline().RefreshReward();
        EXPECT_TRUE(Offline().TryShowRewardPopup());
        Step(2);
        EXPECT_TRUE(Popup()->IsActive());
        const double before = Money().Balance();
        // The first video is closed unwatched and must change nothing; the tap below then starts
        // the one that pays.
        if (isVideo) {
            Ads().hasVideo = true;
            TapOn(Popup(), path);
            CloseVideo(false);
            EXPECT_TRUE(Popup()->IsActive()) << "an unwatched video leaves the choices open";
            EXPECT_EQ(Money().Balance(), before);
        }
        TapOn(Popup(), path);
        if (isVideo)
            CloseVideo(true);
        // Leaves time for the coins to land. The further two seconds below would reveal a second,
        // late credit.
        Run(3);
        EXPECT_FALSE(Popup()->IsActive());
        const double paid = Money().Balance() - before;
        Run(2);
        EXPECT_EQ(Money().Balance() - before, paid) << "credited once";
        return paid;
    }
};

// The multiplier applies only to the video: 600 x 2 = 1200 and 600 x 2.5 = 1500. The label reads
// x2 in both cases, while the payment uses the exact value.
TEST_F(OfflinePopupTest, ItsCollectItsCloseAndItsVideoEachPayOnce) {
    UseScreens(true);
    const struct {
        std::string_view path;
        bool isVideo;
        double multiplier;
        double paid;
    } cases[] = {{"Frame/Body/Collect", false, 2, 600},
                 {"Frame/Close", false, 2, 600},
                 {"Frame/Body/Double", true, 2, 1200},
                 {"Frame/Body/Double", true, 2.5, 1500}};
    for (const auto& [path, isVideo, multiplier, paid] : cases) {
        Config()->RewardPopupMultiplier = multiplier;
        EXPECT_EQ(CollectWith(path, isVideo), paid) << path << " x" << multiplier;
        EXPECT_EQ(TextOf(Popup()->GetSceneObject().Find("Frame/Body/Double")), "Take x2")
            << "the offer rounds the multiplier";
    }
    Config()->RewardPopupMultiplier = 2;
}

// The bar fills by minutes out of 120, so 30 give 0.25 and 500 are cut to a full bar. Sixty
// minutes are still written in minutes, and 120 as hours.
TEST_F(OfflinePopupTest, ItsBarShowsTheTimeAwayAgainstTheMostThatCounts) {
    UseScreens(true);
    const struct {
        int minutes;
        float fill;
        std::string time;
    } cases[] = {{30, 0.25f, "30m 00s of 02h"}, {60, 0.5f, "60m 00s of 02h"}, {500, 1, "02h 00m of 02h"}};
    for (const auto& [minutes, fill, time] : cases) {
        Config()->TestMinutes = minutes;
        Offline().RefreshReward();
        ASSERT_TRUE(Offline().TryShowRewardPopup());
        Step(2);
        EXPECT_FLOAT_EQ(Popup()->GetSceneObject().Find("Frame/Body/Bar/Fill")->GetComponent<Image>()->FillAmount(),
                        fill)
            << minutes;
        EXPECT_EQ(TextOf(Popup()->GetSceneObject().Find("Frame/Body/Time")), time);
        // Closes the popup without collecting, so that the next row can show its own.
        Screens().HidePopup(Popup());
        Step(2);
    }
}

TEST_F(OfflinePopupTest, FlyingCoinsWithNoPanelToFlyToAreCreditedAtOnce) {
    UseScreens(false);
    EXPECT_EQ(CollectWith("Frame/Body/Collect", false), 600);
}

} // namespace
} // namespace framework
