/*
 * Checks how prices are worked out and paid, from single spend settings to the buttons built on
 * them. A payment runs through TrySpend() or TrySpendValue() and reports its result to a callback,
 * at once for money and after the video closes for an ad. The buttons add conditions of their own
 * that decide whether a tap counts. The tests start with a balance of 100 and a price asset of 50,
 * and collect callbacks in one log to check their order.
 */
#include "ads_economy_test.h"
#include "framework/economy/prices/button_get_ad_money.h"
#include "framework/economy/prices/spend_button.h"
#include "framework/remote/network_manager.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/ui/toasts/toast_popups.h"
#include "support/fake_advertisement.h"
#include "support/fake_analytics.h"

namespace framework {
namespace {

class PricesTest : public AdsEconomyTest {
protected:
    PricesTest() {
        // Other assets in these tests refer to this price by the path Test/Price.
        _price = MakeAsset<SpendSettingsBase>(
            "Price", R"({"class": "DefaultSpendMainValueSettings", "price": 50, "successSpendEventName": "bought"})");
        Money().SetResource(100);
    }

    // The cast is unchecked and relies on the test setup having installed the fake service.
    static std::vector<std::string>& Events() {
        return static_cast<FakeEventAnalytics&>(Service<EventAnalyticsService>()).events;
    }
    // Waits up to 2 seconds for the ad to open. If it does not, the assertion leaves this helper
    // before anything is closed.
    void CloseVideo(bool isWatched) {
        ASSERT_TRUE(RunUntil([] { return Ads().IsShowingAd(); }, 2));
        Ads().CloseAd(isWatched);
        Settle();
    }
    // The callback refers to the fixture's log, so it must not be called after the test has ended.
    Callback<bool> Answer() {
        return [&log = _log](bool isPaid) { log.push_back(isPaid ? "paid" : "refused"); };
    }
    void TapMiddle() { Tap({270, 480}); }

    Ref<SpendSettingsBase> _price;
};

// One kind adds a step for each multiplier, 100 + 2 x 25 = 150; the other multiplies its price, 50
// x 30 = 1500, shortened to 1.5K.
TEST_F(PricesTest, PricesGrowWithTheMultiplier) {
    const auto increased = MakeAsset<SpendSettingsBase>(
        "Increased",
        R"({"class": "IncreasedSpendMainValueSettings", "mainCurrencyValue": 100, "increaseDeltaValue": 25})");
    increased->SetSpendOffsetMultiplier(2);
    EXPECT_EQ(increased->SpendValue(), 150);
    _price->SetSpendOffsetMultiplier(30);
    EXPECT_EQ(_price->Text(), "1.5K");
}

TEST_F(PricesTest, APaymentIsReportedAfterTheCallerAndARefusalShowsAToast) {
    // The callback writes to the same list as the analytics, which makes the order of the two
    // visible.
    _price->TrySpend([](bool isPaid) { Events().push_back(isPaid ? "paid" : "refused"); });
    EXPECT_THAT(Events(), ElementsAre("paid", "bought"));
    EXPECT_FALSE(Screens().GetScreen<ToastPopup>()->IsActive());

    // The first payment left 50, so 51 is one too many. Only the log gains an entry, as a refusal
    // reports no event.
    _price->TrySpendValue(Answer(), 51);
    EXPECT_THAT(_log, ElementsAre("refused"));
    EXPECT_EQ(Events().size(), 2);
    EXPECT_EQ(Money().Balance(), 50);
    EXPECT_TRUE(Screens().GetScreen<ToastPopup>()->IsActive());
}

TEST_F(PricesTest, AGroupPaysNothingUnlessEveryPartCanAndWaitsForItsVideo) {
    const auto group = MakeAsset<SpendSettingsBase>(
        "Group", R"({"class": "GroupSpendValueSettings", "spends": [{"class": "SpendForAdSettings"}, "Test/Price"]})");
    // The money would cover 40, but no video is ready, so the group refuses before touching the
    // balance.
    group->TrySpendValue(Answer(), 40);
    EXPECT_THAT(TakeLog(), ElementsAre("refused"));
    EXPECT_EQ(Money().Balance(), 100);

    Ads().hasVideo = true;
    for (const bool isWatched : {true, false}) {
        group->TrySpendValue(Answer(), 40);
        EXPECT_THAT(_log, IsEmpty());
        CloseVideo(isWatched);
        EXPECT_THAT(TakeLog(), ElementsAre(isWatched ? "paid" : "refused"));
    }
    EXPECT_EQ(Money().Balance(), 20);
    EXPECT_THAT(Events(), testing::Contains(testing::HasSubstr("free_reward_for_ad")));

    group->Implementation()->OnSpendImplRefresh.Add(Note("refresh"));
    Money().AddResource(1);
    // A group without parts has nothing to wait for and counts as paid at once.
    MakeAsset<SpendSettingsBase>("Nothing", R"({"class": "GroupSpendValueSettings"})")->TrySpend(Answer());
    EXPECT_THAT(_log, ElementsAre("refresh", "paid"));
}

TEST_F(PricesTest, SpendButtonTakesTapsOnlyWhileEveryVoteAllows) {
    const Ref<SceneObject> object =
        SpawnOnCanvas(R"({"extends": "UI/Currency/SpendButton", "SpendButton": {"spendSettings": "Test/Price"}})");
    const auto button = object->GetComponent<SpendButton>();
    button->OnPreSuccess.Add(Note("before"));
    button->OnSuccess.Add(Note("success"));
    // This value replaces the 50 from the settings and is more than the balance, so the tap is not
    // even an attempt and shows no toast.
    button->SetSpendValue(120);
    button->Show();
    EXPECT_EQ(TextOf(object), "120");
    TapMiddle();
    EXPECT_FALSE(Screens().GetScreen<ToastPopup>()->IsActive());

    button->CanSpend().SetValue("UnlockSpend", false);
    // The balance now reaches 120, which leaves the withheld vote as the only obstacle.
    Money().AddResource(20);
    TapMiddle();
    EXPECT_THAT(_log, IsEmpty());

    button->CanSpend().SetValue("UnlockSpend", true);
    TapMiddle();
    EXPECT_THAT(TakeLog(), ElementsAre("before", "success"));
    EXPECT_EQ(Money().Balance(), 0);

    // Showing the button again drops the custom value and returns to the price of 50.
    button->Hide();
    button->Show();
    EXPECT_EQ(TextOf(object), "50");
    Money().AddResource(50);
    EXPECT_TRUE(button->CanSpend().Result());

    button->SetSpendSettings(nullptr);
    EXPECT_FALSE(button->CanSpend().Result());
    // Clicks without a tap on the screen, to show that a button without settings still does
    // nothing.
    button->SimulateThisClick();
    EXPECT_THAT(_log, IsEmpty());
}

TEST_F(PricesTest, AdMoneyIsGivenForWatchedVideosUntilTheyRunOut) {
    const Ref<SceneObject> object = SpawnOnCanvas(R"({"extends": "UI/Currency/SpendButton", "SpendButton": null,
        "ButtonGetAdMoney": {"adReward": {"extends": "Economy/Coin", "amountToAdd": 25}, "adMoneyText": "@Text",
                             "switchable": "@:SwitchableUiGroupElement", "availableCollectsCount": 2}})");
    const auto button = object->GetComponent<ButtonGetAdMoney>();
    Ads().hasVideo = true;
    button->Show();
    EXPECT_EQ(TextOf(object), "Get money\n25");
    // Only watched videos use up the two collects, so the balance ends at 100 + 2 x 25 = 150.
    for (const bool isWatched : {true, false, true}) {
        TapMiddle();
        CloseVideo(isWatched);
    }
    EXPECT_EQ(Money().Balance(), 150);
    EXPECT_FALSE(button->GetButton()->IsInteractable());

    button->Show();
    EXPECT_TRUE(button->GetButton()->IsInteractable());
    // The inner assignment changes the test device, and the same value is passed on to the
    // manager, so both agree.
    NetworkManager::Instance()->SetNetworkReachability(TestDevice().reachability = NetworkReachability::NotReachable);
    button->Show();
    EXPECT_FALSE(button->GetButton()->IsInteractable());
}

} // namespace
} // namespace framework
