/*
 * Plays through the idle examples by tapping and checks the coins they pay: the reward for time
 * away, the idler with its taps and timer, and two kinds of upgrade cards. Each test boots the
 * example scene and lets it run before it touches the screens. Time away is made by RememberExit
 * followed by a Restart that moves the time on. Payments are measured as differences in the main
 * balance, which the rewards, the idler and the cards all share.
 */
#include "examples/idle/idler_example_screen.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/economy/idle/idle_controller.h"
#include "framework/economy/idle/idle_views.h"
#include "framework/economy/idle_progression/idle_progression_views.h"
#include "framework/economy/offline/offline_reward.h"
#include "framework/player/player_clocks.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/game_test.h"

namespace examples {
namespace {

class IdleExampleTest : public GameTest {
protected:
    static ScreensManager& Screens() { return *ScreensManager::Instance(); }
    static double Coins() { return MainMoneyHandler::Instance()->Balance(); }
    static Ref<OfflineRewardPopup> OfflinePopup() { return Screens().GetScreen<OfflineRewardPopup>(); }
    // Finds the button by its path below the current screen, so the hub must be the one showing.
    // An ASSERT here leaves this helper but not the test, which is why callers check the opened
    // screen themselves.
    void Open(std::string_view hubButton) {
        const Ref<SceneObject> button =
            Screens().GetCurrentScreen<CanvasVisualBase>()->GetSceneObject().Find(hubButton);
        ASSERT_TRUE(button) << hubButton;
        TapOn(*button);
        Run(0.5f);
    }
    // Takes just two steps, so that a test can look at the state right after a tap. Callers that
    // wait for a popup or screen to close add their own Run.
    void TapAt(const Ref<CanvasVisualBase>& visual, std::string_view path) {
        const Ref<SceneObject> object = visual->GetSceneObject().Find(path);
        ASSERT_TRUE(object) << path;
        TapOn(*object);
        Step(2);
    }
};

TEST_F(IdleExampleTest, AnHourAwayOffersItsCoinsOnceAndClosingCreditsThem) {
    ASSERT_TRUE(BootExamples());
    Run(2);
    EXPECT_FALSE(OfflinePopup()->IsActive()) << "a first start has been away for no time";
    // The exit has to be noted before the restart, since the 60 minutes away are counted from it.
    GameExitManager::Instance()->RememberExit();
    Restart(TimeSpan::FromMinutes(60));
    ASSERT_TRUE(BootExamples());
    // Read before any Run, because showing the popup takes the amount out of the manager.
    EXPECT_EQ(OfflineRewardManager::Instance()->RewardAmount(), 60) << "one coin a minute on a new save";
    // A second return before the popup shows must not open it twice, nor lose the second reward.
    GameExitManager::Instance()->RememberReturn();
    Run(2);
    ASSERT_TRUE(OfflinePopup()->IsActive());
    SaveScreenshot("offline_popup");
    // 60 and not 120: a second return before the popup shows does not add up, unlike a return
    // while it is open, as in the next test.
    EXPECT_EQ(OfflinePopup()->ShowInfo()->RewardValue, 60);
    EXPECT_EQ(OfflinePopup()->ShowInfo()->MinutesOffline, 60);

    // Taken with the popup already open, so the difference is what closing it pays.
    const double before = Coins();
    TapAt(OfflinePopup(), "Frame/Close");
    Run(2);
    EXPECT_FALSE(OfflinePopup()->IsActive());
    EXPECT_EQ(Coins(), before + 60) << "closing pays the plain amount, once";
}

TEST_F(IdleExampleTest, AReturnWhileThePopupIsOpenAddsItsRewardToTheOneShown) {
    ASSERT_TRUE(BootExamples());
    GameExitManager::Instance()->RememberExit();
    Restart(TimeSpan::FromMinutes(30));
    ASSERT_TRUE(BootExamples());
    Run(2);
    ASSERT_TRUE(OfflinePopup()->IsActive());
    EXPECT_EQ(OfflinePopup()->ShowInfo()->RewardValue, 30);
    // No new exit was noted, so this return counts the same half hour again and leaves another 30
    // waiting in the manager.
    GameExitManager::Instance()->RememberReturn();
    EXPECT_EQ(OfflineRewardManager::Instance()->RewardAmount(), 30);
    // With the popup already open, showing it again merges the waiting amount, 30 + 30 = 60, and
    // empties the manager, so the second 30 cannot be paid twice.
    EXPECT_TRUE(OfflineRewardManager::Instance()->TryShowRewardPopup());
    EXPECT_EQ(OfflinePopup()->ShowInfo()->RewardValue, 60) << "the new reward joins the one shown";
    EXPECT_EQ(OfflineRewardManager::Instance()->RewardAmount(), 0);

    const double before = Coins();
    TapAt(OfflinePopup(), "Frame/Body/Collect");
    Run(3);
    EXPECT_EQ(Coins(), before + 60) << "credited once, also with no coins to fly";
}

TEST_F(IdleExampleTest, TheIdlerPaysForTapsAndOnItsTimerAndStopsWhenLeft) {
    ASSERT_TRUE(BootExamples());
    Run(1.5f);
    // An offline reward may have opened its popup over the hub, where it would be in the way of
    // the tap on the hub's button.
    if (OfflinePopup()->IsActive())
        TapAt(OfflinePopup(), "Frame/Close");
    Open("Safe/Grid/Idler");
    const Ref<IdlerExampleScreen> idler = Screens().GetCurrentScreen<IdlerExampleScreen>();
    ASSERT_TRUE(idler);
    std::vector<std::string> incomes;
    std::vector<Color> colours;
    // Both lists grow together, so one index means one payment in each: 0 and 1 are the two taps
    // below, 2 is the timer's payment.
    idler->MoneyController()->OnMoneyAdd.Add([&](std::string text, Color colour) {
        incomes.push_back(text);
        colours.push_back(colour);
    });
    const double start = Coins();
    TapAt(idler, "Safe/Body/Field");
    TapAt(idler, "Safe/Body/Field");
    EXPECT_EQ(incomes.size(), 2);
    EXPECT_TRUE(idler->InputController()->IsTapperActive());
    // Before any upgrade a tap pays one coin, so two taps give 2.
    EXPECT_EQ(Coins(), start + 2);
    SaveScreenshot("idler");
    // Slightly longer than the timer's 3 s, so that one payment falls due and a second does not: 2
    // from the taps + 3 = 5.
    Run(3.1f);
    EXPECT_EQ(Coins(), start + 5) << "the timer pays 3 every 3 s";
    ASSERT_EQ(colours.size(), 3);
    EXPECT_NE(colours[0], Color::White()) << "a coin for a tap stands out on the field";
    EXPECT_NE(colours[2], colours[0]) << "a larger payment has a warmer colour";
    EXPECT_FALSE(idler->InputController()->IsTapperActive()) << "a second without taps";

    // An upgrade of the in-level income counts from the next tap on.
    IdleProgressionManager::Instance()->IncreaseLevel(IdleProgressionType::IngameIncome);
    const float multiplier = IdleProgressionManager::Instance()->GetProgressValue(IdleProgressionType::IngameIncome);
    EXPECT_GT(multiplier, 1);
    const double beforeTap = Coins();
    TapAt(idler, "Safe/Body/Field");
    // A tap's single coin is multiplied by the progress value. The comparison allows for rounding,
    // since the multiplier is a fraction held as a float.
    EXPECT_DOUBLE_EQ(Coins(), beforeTap + multiplier);
    EXPECT_TRUE(idler->InputController()->IsTapperActive());

    // The colour runs along the gradient up to the interval's top, and stays there above it.
    colours.clear();
    // Chosen amounts are passed straight to the display, so the colours do not depend on taps or
    // the timer. 1 and 20 must differ while 20 and 50 agree, which puts the interval's top at 20
    // or below.
    for (const double income : {1.0, 20.0, 50.0})
        idler->MoneyController()->ShowIncome(income);
    ASSERT_EQ(colours.size(), 3);
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_EQ(colours[1], colours[2]);

    TapAt(idler, "Safe/Close");
    // The last tap was a few steps ago, well within the second that the tapper stays active by
    // itself, so it must be the closing that ended it.
    EXPECT_FALSE(idler->InputController()->IsTapperActive()) << "leaving stops the tapping at once";
    Run(0.5f);
    const double left = Coins();
    // Long enough for two payments of the 3 s timer, had it kept running.
    Run(7);
    EXPECT_EQ(Coins(), left) << "the timer stops with the screen";
    EXPECT_FALSE(idler->InputController()->IsTapperActive());
}

TEST_F(IdleExampleTest, TheIdleCardsBuyLevelsAndTheCardsShowMax) {
    ASSERT_TRUE(BootExamples());
    Run(1.5f);
    // Enough coins that the levels, and not the balance, set the limit to buying.
    MainMoneyHandler::Instance()->SetResource(10000);
    Open("Safe/Grid/Idle");
    const Ref<IdleMainExampleUi> screen = Screens().GetCurrentScreen<IdleMainExampleUi>();
    ASSERT_TRUE(screen);
    // Four taps leave the level at 3: at the top level Buy gives way to Max, and the tap left over
    // must change nothing.
    for (int i = 0; i < 4; ++i)
        TapAt(screen, "Safe/Body/Cards/Speed/Buy");
    EXPECT_EQ((*IdleControllerPlayerData::Levels)["Speed"], 3);
    const Ref<SceneObject> max = screen->GetSceneObject().Find("Safe/Body/Cards/Speed/Max");
    // IsActiveInHierarchy also takes the parents into account, so Max has to be really on show and
    // not merely switched on.
    EXPECT_TRUE(max->IsActiveInHierarchy());
    EXPECT_FALSE(screen->GetSceneObject().Find("Safe/Body/Cards/Speed/Buy")->IsActiveInHierarchy());
    SaveScreenshot("idle_cards");
    TapAt(screen, "Safe/Close");
    Run(0.5f);
    EXPECT_TRUE(Screens().GetCurrentScreen<MonetizationUiScreen>());
}

TEST_F(IdleExampleTest, TheUpgradeCardsFollowTheBalanceAtOnceAndKeepTheirViews) {
    ASSERT_TRUE(BootExamples());
    Run(1.5f);
    if (OfflinePopup()->IsActive())
        TapAt(OfflinePopup(), "Frame/Close");
    // Set before the idler opens, so that the cards first appear with nothing affordable.
    MainMoneyHandler::Instance()->SetResource(0);
    Open("Safe/Grid/Idler");
    const Ref<IdlerExampleScreen> idler = Screens().GetCurrentScreen<IdlerExampleScreen>();
    ASSERT_TRUE(idler);
    const auto panel = idler->GetSceneObject().Find("Safe/Body/Cards")->GetComponent<IdleProgressionUiController>();
    IdleProgressionManager& manager = *IdleProgressionManager::Instance();
    // One card is expected for each progression model.
    ASSERT_EQ(panel->Elements().size(), manager.Models().size());
    const Ref<IdleProgressionUiElement> card = panel->TryGetElement(IdleProgressionType::PassiveIncome);
    ASSERT_TRUE(card);
    // The button's sprite stands for whether the level can be bought. It is compared with the
    // loaded sprites by reference, so the card and the test must get the same asset from Load.
    const Ref<Image> buy = card->GetSceneObject().Find("Buy")->GetComponent<Image>();
    const Ref<Sprite> grey = Load<Sprite>("Art/UI/button_grey");
    const Ref<Sprite> green = Load<Sprite>("Art/UI/button_green");
    EXPECT_EQ(buy->GetSprite(), grey);
    MainMoneyHandler::Instance()->SetResource(10000);
    // No step is taken between the change and the check, so the card has to react within
    // SetResource itself and not on a later frame.
    EXPECT_EQ(buy->GetSprite(), green) << "a change of balance shows at once";
    Step();
    MainMoneyHandler::Instance()->SetResource(0);
    EXPECT_EQ(buy->GetSprite(), grey);

    // A copy of the list, so that the comparison after reopening is with the views as they were.
    const std::vector<Ref<IdleProgressionUiElement>> views = panel->Elements();
    TapAt(idler, "Safe/Close");
    Run(0.5f);
    MainMoneyHandler::Instance()->SetResource(10000);
    // The balance is 10000 again, yet the button keeps its old look while hidden. The check after
    // reopening proves that showing the panel brings it up to date.
    EXPECT_EQ(buy->GetSprite(), grey) << "a hidden panel follows nothing";
    Open("Safe/Grid/Idler");
    EXPECT_EQ(panel->Elements(), views) << "showing again reuses the views";
    EXPECT_EQ(card->Model(), manager.GetModelInfo(IdleProgressionType::PassiveIncome));
    EXPECT_EQ(buy->GetSprite(), green);
}

} // namespace
} // namespace examples
