/*
 * Checks how lives return with time, both in a running game and across restarts with the clock
 * moved, and how a refill is paid for.
 */
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/hud/level_info_popup.h"
#include "game/lives/game_lives_manager.h"
#include "game/lives/game_lives_ui.h"
#include "support/game_test.h"

namespace game {
namespace {

class LivesTest : public GameTest {
protected:
    // The settings go in before the start so that the game reads them. Four lost games out of 5
    // lives leave each test with 1.
    LivesTest() {
        AddContent(
            "Configs/Flow/Lives.asset",
            R"({ "class": "GameLivesConfig", "maxLivesCount": 5, "oneLifeRegenerationTime": { "second": 20 } })");
        Boot();
        for (int lost = 0; lost < 4; ++lost)
            GameLivesManager::Instance()->FinishGame(false);
    }

    static int Lives() { return GameLivesManager::Instance()->LivesCount().Value(); }
};

TEST_F(LivesTest, LivesComeBackWhileTheGameIsClosedAndThenByTheTimer) {
    // 50 seconds give two lives at 20 each, with 10 left over. Five more make 15, and six more
    // make 21, which brings the fourth life.
    Reboot(TimeSpan::FromSeconds(50));
    EXPECT_EQ(Lives(), 3);
    Run(5);
    EXPECT_EQ(Lives(), 3);
    Run(6);
    EXPECT_EQ(Lives(), 4);

    Reboot(TimeSpan::FromDays(-1));
    EXPECT_EQ(Lives(), 0);
    Reboot(TimeSpan::FromDays(3000));
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LivesTest, ARefillCostsTheMissingLivesOnce) {
    RunUntil([] { return ScreensManager::Instance()->GetScreen<LevelInfoPopup>()->IsActive(); });
    MainMoneyHandler::Instance()->SetResource(200);
    const auto popup = ScreensManager::Instance()->ShowPopup<GameLivesPopup>();
    Run(0.5f);
    SaveScreenshot("lives_popup");
    for (int tap = 0; tap < 2; ++tap)
        TapOn(*popup->GetSceneObject().Find("Frame/Body/Buy"));
    // Four lives for 80 coins; the second tap finds nothing to refill and costs nothing.
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 120);
}

} // namespace
} // namespace game
