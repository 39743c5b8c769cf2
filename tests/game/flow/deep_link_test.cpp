/*
 * Sends the welcome link before the game boots and while it runs, and checks that the balance goes
 * from 100 to 600 and no further.
 */
#include "engine/platform/deep_links.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "game/game.h"
#include "support/game_test.h"

namespace game {
namespace {

using DeepLinkTest = GameTest;

TEST_F(DeepLinkTest, TheWelcomeLinkGrantsItsCoinsOnceWhetherItStartsTheGameOrComesLater) {
    Service<DeepLinks>().Receive("welcome");
    ASSERT_TRUE(Boot());
    // The link received before Boot has already been paid.
    const double start = MainMoneyHandler::Instance()->Balance() - 500;
    EXPECT_EQ(start, 100);

    Service<DeepLinks>().Receive("welcome");
    Restart();
    ASSERT_TRUE(Boot());
    Service<DeepLinks>().Receive("welcome");
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), start + 500);
}

} // namespace
} // namespace game
