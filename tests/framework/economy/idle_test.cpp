/*
 * Checks upgrade cards and the passive income they earn, with a config of two cards: Moneys in
 * slot 0 and Force in slot 1. The tests write levels, balance and the last collection time
 * directly, then read the prices, states and income that the controller derives from them.
 * UpdateCards() or a change of balance refreshes the card states. TryBuyCard() either spends money
 * or waits for a rewarded video, and the second fixture adds the popup that pays the income out.
 */
#include "ads_economy_test.h"
#include "framework/economy/idle/idle_controller.h"
#include "framework/economy/idle/idle_views.h"

namespace framework {
namespace {

class IdleTest : public AdsEconomyTest {
protected:
    // Moneys is listed second but takes position 0, which lets the tests tell slot order from
    // listing order. Its price is 100 + 50 x level.
    IdleTest() {
        AddContent("Test/Idle.asset", R"({"class": "IdleConfig", "idleCardConfigs": [
            {"idleType": "Force", "positionIndex": 1, "startPrice": 500, "priceChangeValue": 10, "maxLevel": 5},
            {"idleType": "Moneys", "positionIndex": 0, "startPrice": 100, "priceChangeValue": 50,
             "startModificator": 5, "modificatorChangeValue": 2.5, "maxLevel": 10,
             "effectUpgradeUi": "Examples/Idle/Upgrade"}]})");
        AddConfig("Test/Idle");
    }

    static IdleController& Idle() { return *IdleController::Instance(); }
    // Returns a reference into the stored levels, so a test can set a level without paying for it.
    static int& Level(const std::string& type) { return (*IdleControllerPlayerData::Levels)[type]; }
    static IdleCard& Card(int index) { return *Idle().Cards().at(index); }
    static std::string PriceText(int index) { return Card(index).dynamicData.GetUpdateData().priceText; }
};

// Three minutes are the least that pays, and they already pay one full unit of 10. Three hours pay
// three units, while 1800 minutes, or 30 hours, pay 24 units and not 30.
TEST_F(IdleTest, ThePassiveIncomeCountsWholeMinutesOfTheWholeTimeAway) {
    Step();
    Idle().DummyCall();
    Level("Moneys") = 2; // one unit is 5 + 2.5 x 2 = 10
    const struct {
        double minutesAway;
        int income;
    } cases[] = {{2, 0},      {2.99, 0}, {3, 10},   {10, 10},    {59, 10},
                 {59.99, 10}, {60, 10},  {180, 30}, {1800, 240}, {-30, 0}};
    // Only the time of the last collection moves between rows. The row of -30 puts it half an hour
    // into the future, which must pay nothing and not a negative sum.
    for (const auto& [minutesAway, income] : cases) {
        *IdleControllerPlayerData::LastReceivePassiveIncomeTime = Now().AddMinutes(-minutesAway);
        EXPECT_EQ(Idle().CalculatePassiveIncome(Idle().GetIdleLevel("Moneys")), income) << minutesAway << " min";
    }
    EXPECT_EQ(Idle().CalculatePassiveIncome(0), 0);
}

TEST_F(IdleTest, CardsShowTheirPriceMaxOrFreeAndFollowTheBalance) {
    Step();
    Idle().DummyCall();
    Money().SetResource(150);
    // Stored levels count from 0, so 4 is the last of Force's 5 levels and nothing is left to buy.
    // The level shown is one higher than the stored one.
    Level("Force") = 4;
    Idle().UpdateCards();
    EXPECT_EQ(Card(0).staticData.type, "Moneys") << "the slots order the cards";
    EXPECT_EQ(Card(1).dynamicData.state, IdleCardStates::LockedMax);
    EXPECT_EQ(Card(1).dynamicData.price, 0);
    EXPECT_EQ(PriceText(1), "MAX");
    EXPECT_EQ(Card(0).dynamicData.state, IdleCardStates::Unlocked);
    EXPECT_EQ(PriceText(0), "100");
    EXPECT_EQ(Card(0).dynamicData.GetUpdateData().levelValue, 1);

    // The price at level 2 is 100 + 2 x 50 = 200, so a balance of 199 falls short by one.
    Level("Moneys") = 2;
    Money().SetResource(199);
    EXPECT_EQ(PriceText(0), "200");
    EXPECT_EQ(Card(0).dynamicData.state, IdleCardStates::Locked);
    EXPECT_FALSE(Card(0).TryBuyCard()) << "a locked card raises nothing";
    Money().AddResource(1);
    EXPECT_EQ(Card(0).dynamicData.state, IdleCardStates::Unlocked) << "a change of balance counts at once";
    EXPECT_TRUE(Idle().CanSpendMoneyToAnyCard());

    EXPECT_TRUE(Card(0).TryBuyCard());
    EXPECT_EQ(Level("Moneys"), 3);
    EXPECT_EQ(Money().Balance(), 0);
}

// The first purchase moves the clock from three days ago to now. Otherwise the new level would at
// once be paid for days in which it did not exist.
TEST_F(IdleTest, TheFirstMoneyLevelStartsTheIncomeClockAndLaterLevelsLeaveIt) {
    Step();
    Money().SetResource(1000);
    const DateTime before = Now().AddDays(-3);
    *IdleControllerPlayerData::LastReceivePassiveIncomeTime = before;
    Card(0).TryBuyCard();
    const DateTime started = *IdleControllerPlayerData::LastReceivePassiveIncomeTime;
    EXPECT_GT(started, before);
    // Time has to pass here, or a clock restarted by the second purchase could go unnoticed.
    Run(1);
    Card(0).TryBuyCard();
    EXPECT_EQ(*IdleControllerPlayerData::LastReceivePassiveIncomeTime, started);
}

// With a balance of 0 neither card can be paid for, yet only one becomes free. Collecting the free
// level withdraws the offer from both cards until the wait is over.
TEST_F(IdleTest, OneLockedCardIsFreeForAVideoEveryThirtySeconds) {
    Step();
    Idle().DummyCall();
    Money().SetResource(0);
    Ads().hasVideo = true;
    Level("Force") = 1;
    Idle().UpdateCards();
    EXPECT_EQ(Card(0).dynamicData.state, IdleCardStates::ADS) << "card 0 counts as upgraded last";
    EXPECT_EQ(PriceText(0), "FREE");
    EXPECT_EQ(Card(1).dynamicData.state, IdleCardStates::Locked);

    // True means only that the purchase was started; the level arrives when the video is closed as
    // watched.
    EXPECT_TRUE(Card(0).TryBuyCard());
    CloseVideo(false);
    EXPECT_EQ(Level("Moneys"), 0) << "an unwatched video gives nothing";
    Card(0).TryBuyCard();
    CloseVideo(true);
    EXPECT_EQ(Level("Moneys"), 1);
    EXPECT_EQ(Money().Balance(), 0) << "a free level costs nothing";
    EXPECT_NE(Card(0).dynamicData.state, IdleCardStates::ADS);
    EXPECT_NE(Card(1).dynamicData.state, IdleCardStates::ADS);

    Run(25);
    Idle().UpdateCards();
    EXPECT_NE(Card(0).dynamicData.state, IdleCardStates::ADS);
    Run(6);
    Idle().UpdateCards();
    EXPECT_EQ(Card(0).dynamicData.state, IdleCardStates::ADS);

    // When the card upgraded last is not locked, the first locked one is free.
    Money().SetResource(160);
    // 160 covers card 0, which costs 100 + 50 = 150 at level 1, but not card 1 with its start
    // price of 500.
    EXPECT_EQ(Card(0).dynamicData.state, IdleCardStates::Unlocked);
    EXPECT_EQ(Card(1).dynamicData.state, IdleCardStates::ADS);
}

// The panel has one view for two cards, so setting it up must report the missing Force view and
// still connect the Moneys one.
TEST_F(IdleTest, ACardViewShowsItsPriceFreeWithoutItsCoinOrMaxAlone) {
    Step();
    Idle().DummyCall();
    const Ref<SceneObject> panel = SpawnOnCanvas(
        R"({"RectTransform": {}, "IdleUi": {"idleCards": ["@First"]}, "children": {"First": {"extends": "Examples/Idle/Card"}}})");
    IdleUi& ui = *panel->GetComponent<IdleUi>();
    ExpectError("the card Force has no view");
    ui.Create();
    ui.Show();
    const Ref<IdleCardUi> view = ui.GetCardForType("Moneys");
    ASSERT_TRUE(view);
    auto isShown = [&](std::string_view path) { return panel->Find(path)->IsActiveSelf(); };
    // One row for each look of the card: affordable, free for a video, and at its top level. There
    // 9 is the last of 10 levels, and a ready video no longer matters.
    const struct {
        double money;
        bool hasVideo;
        int level;
        std::string price;
        bool coin, video, buy, max;
    } cases[] = {{1000, false, 0, "100", true, false, true, false},
                 {0, true, 0, "FREE", false, true, true, false},
                 {0, true, 9, "MAX", false, false, false, true}};
    for (const auto& [money, hasVideo, level, price, coin, video, buy, max] : cases) {
        Ads().hasVideo = hasVideo;
        Level("Moneys") = level;
        Money().SetResource(money);
        Idle().UpdateCards();
        EXPECT_EQ(TextOf(panel->Find("First/Buy/Price")), price);
        EXPECT_EQ(isShown("First/Buy/Coin"), coin) << price;
        EXPECT_EQ(isShown("First/Buy/Video"), video) << price;
        EXPECT_EQ(isShown("First/Buy"), buy) << price;
        EXPECT_EQ(isShown("First/Max"), max) << price;
    }

    Ads().hasVideo = false;
    Level("Moneys") = 0;
    Idle().UpdateCards();
    ASSERT_EQ(Card(0).dynamicData.state, IdleCardStates::Locked);
    auto effects = [&] { return panel->GetComponentsInChildren<ParticleSystem>().size(); };
    // Counted before the clicks, so that particle systems already in the panel do not distort the
    // comparison.
    const size_t before = effects();
    view->ClickButton();
    EXPECT_EQ(Level("Moneys"), 0) << "a locked card buys nothing";
    EXPECT_EQ(effects(), before) << "and shows no effect";
    Money().SetResource(1000);
    view->ClickButton();
    EXPECT_EQ(Level("Moneys"), 1);
    EXPECT_EQ(effects(), before + 1) << "a bought level bursts from the card";
    ui.Hide();
}

// Two cards need slots 0 and 1, each used once. The rows break this with a shared slot, a slot
// past the end and a negative one, and the config must fail while loading.
TEST_F(IdleTest, SlotsThatAreNotOnePerCardAreRefused) {
    Step();
    const std::pair<int, int> cases[] = {{0, 0}, {0, 2}, {-1, 0}};
    for (const auto& [first, second] : cases) {
        const std::string name = fmt::format("Test/Slots{}{}", first, second);
        AddContent(name + ".asset", fmt::format(R"({{"class": "IdleConfig", "idleCardConfigs": [
            {{"idleType": "A", "positionIndex": {}}}, {{"idleType": "B", "positionIndex": {}}}]}})",
                                                first, second));
        EXPECT_THROW(Load<IdleConfig>(name), ContentError) << first << ", " << second;
    }
}

} // namespace
} // namespace framework

namespace framework {
namespace {

class IdlePopupTest : public IdleTest {
protected:
    IdlePopupTest() { OverrideScreens(R"("Examples/Idle/IdlePopUp")"); }
};

// Level 2 earns 10 a unit, so three hours away make 30 for the plain collect and 90 for the video.
// Each round sets the time back again because a collect restarts the clock.
TEST_F(IdlePopupTest, ThePopupPaysTheIncomeOnceOrThreeTimesForAVideoAndRestartsTheClock) {
    Step();
    Idle().DummyCall();
    Level("Moneys") = 2;
    const double start = Money().Balance();
    for (const bool isVideo : {false, true}) {
        *IdleControllerPlayerData::LastReceivePassiveIncomeTime = Now().AddHours(-3);
        Idle().CheckIdlePopup();
        const Ref<IdlePopUp> popup = Idle().PopUp();
        ASSERT_TRUE(popup && popup->IsActive());
        EXPECT_EQ(Idle().CurrentIncome(), 30);
        if (!isVideo) {
            // The plain collect sleeps for 2 s, then fades in over 1 s; the video collect is there at once.
            const Ref<SceneObject> collect = popup->GetSceneObject().Find("Frame/Body/Collect");
            const struct {
                float at;
                bool isAwake;
                float alpha;
            } reveal[] = {{1.9f, false, 0}, {2.5f, true, 0.5f}, {3.2f, true, 1}};
            float elapsed = 0;
            for (const auto& [at, isAwake, alpha] : reveal) {
                // Run() takes a duration, so each row runs only the time since the row before:
                // 1.9, 0.6 and 0.7 seconds. At 2.5 the fade is half done.
                Run(at - std::exchange(elapsed, at));
                EXPECT_EQ(collect->GetComponent<Button>()->Interactable(), isAwake) << at;
                EXPECT_NEAR(collect->GetComponent<CanvasGroup>()->Alpha(), alpha, 0.1f) << at;
            }
            EXPECT_TRUE(popup->GetSceneObject().Find("Frame/Body/Triple")->GetComponent<Button>()->Interactable());
            SaveScreenshot("idle_popup");
        }
        if (isVideo) {
            Ads().hasVideo = true;
            // Raises the event directly in place of a tap. The first video is closed unwatched to
            // show that the offer can be taken up again afterwards.
            popup->CollectIncreaseEvent.Raise();
            CloseVideo(false);
            EXPECT_TRUE(popup->IsActive()) << "an unwatched video leaves the popup open";
            popup->CollectIncreaseEvent.Raise();
            CloseVideo(true);
        } else {
            popup->CollectEvent.Raise();
        }
        Settle();
        EXPECT_FALSE(popup->IsActive());
        EXPECT_GT(*IdleControllerPlayerData::LastReceivePassiveIncomeTime, Now().AddMinutes(-1));
        Idle().CheckIdlePopup();
        EXPECT_FALSE(popup->IsActive()) << "nothing more to offer right after a collect";
    }
    EXPECT_EQ(Money().Balance(), start + 30 + 90) << "the video pays the default three times over";
}

} // namespace
} // namespace framework
