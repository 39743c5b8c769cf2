/*
 * Ends a small level as won or lost and checks what the result screens pay, when it is credited
 * and when the player sees it. Two amounts are followed for each currency: the balance, which the
 * win screen raises early, and the shown amount, which the fixture takes from the update events
 * and which follows when the reward is collected. SetUp clears three robots, Finish ends the level
 * and waits for the screen, and a test then collects, hides, pauses or restarts at a chosen
 * moment. After a restart only the balances are compared.
 */
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/settings/config_registry.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/flow/levels_manager_config.h"
#include "game/level_extensions/level_extension_save_data.h"
#include "game/results/result_screens.h"
#include "support/board_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// A level that pays 5 bricks, in which three robots have been cleared.
class ResultsTest : public BoardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Board({"H r r r b"}, {.Level = R"("buildingCurrencyReward": 5)"}));
        // Fixes the sum that the tests expect: 20 for the win and 1 for each of the three robots
        // make the 23 coins seen below.
        Config().WinRewardAmount = 20;
        startCoins = shownCoins = Coins().Balance();
        // Listening starts before the move and before any payment, so no change of the shown
        // amounts is missed.
        Coins().UpdateBalance.Add([this](CurrencyUpdateData data) { shownCoins = data.newBalance; });
        Bricks().UpdateBalance.Add([this](CurrencyUpdateData data) { shownBricks = data.newBalance; });
        ASSERT_TRUE(Move({{1, 0}, {2, 0}, {3, 0}}));
    }

    static MainMoneyHandler& Coins() { return *MainMoneyHandler::Instance(); }
    static BuildingCurrencyHandler& Bricks() { return *BuildingCurrencyHandler::Instance(); }
    static LevelsManagerConfig& Config() { return *GetConfig<LevelsManagerConfig>(); }
    static ScreensManager& Screens() { return *ScreensManager::Instance(); }
    static Ref<ResultScreenBase> Result() { return Screens().GetCurrentScreen<ResultScreenBase>(); }

    // Returns as soon as the screen exists, before its rewards have come in, so the waits in the
    // tests count from its first appearance.
    void Finish(bool isWin) {
        TheLevel().FinishLevel(isWin);
        RunUntil([] { return static_cast<bool>(Result()); });
    }
    /// The win screen again, for the same level.
    void ShowWin(std::vector<Ref<RewardSO>> rewards) {
        const auto info = std::make_shared<WinScreenShowInfo>();
        info->Level = Level::Current();
        info->Rewards = std::move(rewards);
        const Ref<WinScreen> screen = Screens().ShowScreen<WinScreen>(info);
        // The same screen may still be on its way out from an earlier showing, so being active is
        // not enough.
        RunUntil([&] { return screen->IsActive() && !screen->IsHiding(); });
    }
    static Ref<Button> Next() { return Result()->GetComponentInChildren<Button>(); }
    // The screen can be gone while the input is still blocked, and the next step of a test needs
    // both to be over.
    void AwaitLeaving() {
        RunUntil([] { return !Result() && Screens().CurrentBlockType() == ScreenBlockType::None; });
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Ref<TextUniversal>& text : Result()->GetComponentsInChildren<TextUniversal>())
            texts.push_back(text->Text());
        return texts;
    }
    static size_t ViewCount() { return Result()->GetComponentsInChildren<RewardUIElementBase>().size(); }

    double startCoins = 0, shownCoins = 0, shownBricks = 0;
};

TEST_F(ResultsTest, AWinIsCreditedAtOnceAndCountedWhenItIsCollected) {
    Coins().AddResource(7);
    Finish(true);
    Run(1.7f);
    SaveScreenshot("win");
    EXPECT_TRUE(Result().As<WinScreen>());
    // The drawn level is the whole tutorial, which the numbers leave out.
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 0", "Robots cleared: 3", "+5", "+23"}));
    // The 7 earned in the level and the 23 of the result are in the balance already, while the
    // counter still stands at 7 until the player collects.
    EXPECT_EQ(Coins().Balance(), startCoins + 30);
    EXPECT_EQ(shownCoins, startCoins + 7);

    TapOn(*Next());
    // The input is held while the rewards fly to their counters.
    EXPECT_TRUE(HasFlag(Screens().CurrentBlockType(), ScreenBlockType::Custom2));
    Run(0.4f);
    SaveScreenshot("win_collecting");
    AwaitLeaving();
    EXPECT_EQ(shownCoins, startCoins + 30);
    EXPECT_EQ(shownBricks, 5);
    ASSERT_TRUE(Reboot());
    EXPECT_EQ(Coins().Balance(), startCoins + 30);
}

TEST_F(ResultsTest, ALossTakesBackWhatTheLevelGaveAndPaysForItsKills) {
    Coins().RemoveResource(40);
    Bricks().AddResource(2);
    Finish(false);
    // The loss undoes the level in both directions: the 40 coins spent come back and the 2 bricks
    // gained go. The pay for the robots is not shown yet.
    EXPECT_EQ(shownCoins, startCoins);
    EXPECT_EQ(shownBricks, 0);
    Run(1.5f);
    SaveScreenshot("lose");
    EXPECT_TRUE(Result().As<LoseScreen>());
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 0", "Robots cleared: 3", "+3"}));

    TapOn(*Next());
    AwaitLeaving();
    ASSERT_TRUE(WaitForTurn());
    // After a loss the button leads back into the same level.
    EXPECT_EQ(CommonLevelsManager::Instance()->CurrentLevelInfo()->Name, "drawn");
    EXPECT_EQ(shownCoins, startCoins + 3);
    EXPECT_EQ(Bricks().Balance(), 0);
}

TEST_F(ResultsTest, ClosingTheGameInALevelTakesBackWhatItGave) {
    Coins().AddResource(15);
    Bricks().AddResource(2);
    ASSERT_TRUE(Reboot());
    EXPECT_EQ(Coins().Balance(), startCoins);
    EXPECT_EQ(Bricks().Balance(), 0);
}

/// Closed before the rewards appear, while they do, and once they are credited.
class ClosedWinTest : public ResultsTest, public testing::WithParamInterface<float> {};
INSTANTIATE_TEST_SUITE_P(Seconds, ClosedWinTest, testing::Values(0.f, 0.7f, 2.f));

TEST_P(ClosedWinTest, ClosingTheGameOnTheWinScreenKeepsTheWinAndWhatItPaid) {
    const int won = CommonStatisticsManagerData::FullCompletedLevelsCount();
    Finish(true);
    Run(GetParam());
    ASSERT_TRUE(Reboot());
    // The win is recorded once, whether or not its rewards had appeared by then.
    EXPECT_EQ(CommonStatisticsManagerData::FullCompletedLevelsCount(), won + 1);
    EXPECT_EQ(Coins().Balance(), startCoins + 23);
    EXPECT_EQ(Bricks().Balance(), 5);
}

TEST_F(ResultsTest, APauseWhileTheRewardsAppearShowsThemAllAndPaysOnce) {
    Finish(true);
    // At this moment the first reward is in view and the second is not.
    Run(0.7f);
    App().SetPaused(true);
    App().SetPaused(false);
    // Nothing runs between the pause and this check, so the pause itself must bring in the missing
    // reward and credit them both.
    EXPECT_EQ(ViewCount(), 2);
    EXPECT_THAT(Texts(), IsSupersetOf({"+5", "+23"}));
    EXPECT_EQ(Coins().Balance(), startCoins + 23);
    Run(2);
    TapOn(*Next());
    AwaitLeaving();
    // Going on after the pause must not credit the same rewards a second time.
    EXPECT_THAT((std::array{Coins().Balance(), shownCoins}), testing::Each(startCoins + 23));
    EXPECT_THAT((std::array{Bricks().Balance(), shownBricks}), testing::Each(5));
}

/// Before the first view, after it, after the second, and after the crediting.
class EarlyResultsTest : public ResultsTest, public testing::WithParamInterface<float> {};
INSTANTIATE_TEST_SUITE_P(Seconds, EarlyResultsTest, testing::Values(0.f, 0.7f, 0.95f, 2.f));

TEST_P(EarlyResultsTest, NextPaysOnceHoweverEarlyOrOftenItIsPressed) {
    Finish(true);
    Run(GetParam());
    // The event is raised directly, so a block on touches cannot swallow the presses. The button
    // is fetched once, because there is no screen to ask for it after the last press.
    for (const Ref<Button> next = Next(); Result(); Step(3))
        next->OnClick.Raise();
    AwaitLeaving();
    EXPECT_THAT((std::array{Coins().Balance(), shownCoins}), testing::Each(startCoins + 23));
    EXPECT_THAT((std::array{Bricks().Balance(), shownBricks}), testing::Each(5));
}

TEST_P(EarlyResultsTest, AScreenThatIsHiddenPaysOnceAndLeavesNothingToItsNextShowing) {
    Finish(true);
    Run(GetParam());
    Screens().HideCurrentScreen();
    // Hiding the screen collects for the player on the spot, with no time for coins to fly.
    EXPECT_EQ(shownCoins, startCoins + 23);
    EXPECT_EQ(shownBricks, 5);
    Run(0.5f);

    ShowWin(Config().PrepareRewards({.KillsReward = 4}));
    Run(2);
    // Only the 4 coins of the second showing may have a view. A reward left from the first would
    // add a view or push the balance past 23 + 4 = 27.
    EXPECT_EQ(ViewCount(), 1);
    EXPECT_EQ(Coins().Balance(), startCoins + 27);
    EXPECT_EQ(Bricks().Balance(), 5);
}

TEST_F(ResultsTest, RewardsOfOneClassShareAView) {
    const Ref<RewardSO> bonus = Load<RewardSO>("Economy/Coin");
    bonus->SetRewardMultiplier(6);
    Config().CurrencyReward->SetRewardMultiplier(4);
    // Two separate rewards of 4 and 6 coins are merged into one view that reads +10, and both are
    // paid.
    ShowWin({Config().CurrencyReward, bonus});
    Run(2);
    EXPECT_EQ(ViewCount(), 1);
    EXPECT_THAT(Texts(), Contains("+10"));
    EXPECT_EQ(Coins().Balance(), startCoins + 10);
}

TEST_F(ResultsTest, BeingHiddenWhileCoinsFlyFreesTheInputAndLeadsNowhere) {
    Finish(true);
    Run(2);
    TapOn(*Next());
    Screens().HideCurrentScreen();
    Run(3);
    EXPECT_EQ(Screens().CurrentBlockType(), ScreenBlockType::None);
    // The tap had already started the way onward. Hiding the screen drops it, so the state stays
    // where the result left it.
    EXPECT_EQ(GameStateManager::Instance()->GetGameState(), GameState::Finish);
    EXPECT_EQ(Coins().Balance(), startCoins + 23);
}

class HudUnlockTest : public BoardTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(IsLesson, HudUnlockTest, testing::Bool());

TEST_P(HudUnlockTest, OnlyAnOrdinaryLevelUnlocksTheHud) {
    using Saved = LevelExtensionSaveData;
    // With a tutorial type set, the three parts of the HUD stay locked. Without one, starting the
    // level is enough to unlock them all.
    ASSERT_TRUE(Board({"H r"}, {.Level = GetParam() ? R"("tutorialType": "Default")" : ""}));
    EXPECT_THAT((std::array{Saved::CanShowTopUi->Value(), Saved::CanShowInventoryUi->Value(),
                            Saved::CanShowForceFinishButton->Value()}),
                testing::Each(!GetParam()));
}

} // namespace
} // namespace game
