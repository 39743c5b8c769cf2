/*
 * Starts the example scene and checks its hub: which buttons are shown, what they open, and what
 * the start does with saves left by the game. Content or configs that a test replaces are added
 * before BootExamples(), and the screens are asked for after a short run. From then on control
 * goes through taps on buttons found by name, and ScreensManager tells which screen or popup is
 * open as a result. The last test boots the game instead and expects the opposite of the hub's
 * checks.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "examples/example_scene_test.h"
#include "examples/hub/example_hub_screen.h"
#include "examples/rate/rate_example_screen.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/save/tolmira_save.h"
#include "framework/services/rate/rate_manager.h"
#include "framework/services/rate/rate_popup.h"
#include "framework/shell/examples/monetization_controller.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/level_extensions/level_extension_save_data.h"

namespace examples {
namespace {

TEST_F(ExampleSceneTest, OpensOnTheHubAndEveryExampleLeadsBackToIt) {
    ASSERT_TRUE(BootExamples());
    // Gives the hub time to become the current screen before it is asked for.
    Run(0.5f);
    const Ref<ExampleHubScreen> hub = Screens().GetCurrentScreen<ExampleHubScreen>();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(MonetizationController::HasInstance());
    EXPECT_FALSE(Service<Scenes>().FindActive("GameStates")) << "nothing of the game is made";
    SaveScreenshot("hub");

    // Only the buttons with an example behind them are shown.
    for (const char* shown : {"Rate", "Idle", "ChestRoom"})
        EXPECT_TRUE(FindButton(*hub, shown)->IsActiveSelf()) << shown;
    for (const char* waiting : {"DailyMissions", "ChooseReward", "Progress", "Rewards"})
        EXPECT_FALSE(FindButton(*hub, waiting)->IsActiveSelf()) << waiting;

    TapButton(*hub, "Rate");
    const Ref<RateExampleScreen> example = Screens().GetCurrentScreen<RateExampleScreen>();
    ASSERT_TRUE(example);
    TapButton(*example, "Close");
    // Asking for the base type returns whichever screen is current, so the comparison proves that
    // the very same hub object is back, not merely some hub.
    EXPECT_EQ(Screens().GetCurrentScreen<CanvasVisualBase>(), hub);

    // The way back is bound anew on every visit.
    TapButton(*hub, "Rate");
    // Uses the reference from the first visit, so the test also relies on the example screen being
    // kept and shown again.
    TapButton(*example, "Close");
    EXPECT_EQ(Screens().GetCurrentScreen<CanvasVisualBase>(), hub);
}

TEST_F(ExampleSceneTest, AnEntryMayOpenAPopupOverTheHubAndOneWithoutATemplateIsHidden) {
    // A hub of its own, with the six buttons that every hub has and two entries.
    std::string buttons;
    // Doubled braces are fmt's escape for one brace. A pass adds, for instance, "Idle": {
    // "extends": "Examples/Hub/Button" }, with its comma.
    for (const char* name : {"Idle", "ChestRoom", "DailyMissions", "ChooseReward", "Progress", "Rewards", "Rate"})
        buttons += fmt::format(R"("{}": {{ "extends": "Examples/Hub/Button" }},)", name);
    // Drops the comma after the last button, which would otherwise stand before the closing brace
    // of "children".
    buttons.pop_back();
    // Must be added before the boot that loads it. The plain {} in the last line of the text takes
    // the buttons; the doubled braces become JSON braces.
    AddContent("Examples/Hub/MonetizationUiScreen.prefab", fmt::format(R"({{
        "extends": "UI/Screens/Screen",
        "ScreenBase": {{
            "class": "ExampleHubScreen", "idleButton": "@Safe/Idle", "chestRoomButton": "@Safe/ChestRoom",
            "dailyMissionsButton": "@Safe/DailyMissions", "chooseRewardButton": "@Safe/ChooseReward",
            "progressButton": "@Safe/Progress", "rewardsButton": "@Safe/Rewards",
            "examples": [{{ "button": "@Safe/Rate", "screen": "RateExampleScreen" }},
                         {{ "button": "@Safe/Progress", "screen": "RatePopup" }}] }},
        "children": {{ "Safe": {{ "children": {{ {} }} }} }} }})",
                                                                       buttons));
    // Its screens lack the rate example.
    AddContent("Examples/ScreensManager.prefab", R"({
        "extends": "Prefabs/ScreensManager",
        "ScreensManager": { "screensAssets": ["Examples/Hub/MonetizationUiScreen", "UI/Screens/RatePopup"] } })");
    ASSERT_TRUE(BootExamples());
    Run(0.5f);
    const Ref<ExampleHubScreen> hub = Screens().GetCurrentScreen<ExampleHubScreen>();
    ASSERT_TRUE(hub);
    // RateExampleScreen is named by the hub's entry but missing from screensAssets above, so its
    // button is hidden instead of leading nowhere.
    EXPECT_FALSE(FindButton(*hub, "Rate")->IsActiveSelf());
    ASSERT_TRUE(FindButton(*hub, "Progress")->IsActiveSelf());

    TapButton(*hub, "Progress");
    EXPECT_TRUE(Screens().GetScreen<RatePopup>()->IsActive());
    // A popup becomes active without replacing the current screen, so both checks hold at once.
    EXPECT_EQ(Screens().GetCurrentScreen<CanvasVisualBase>(), hub);
}

// Two taps on buttons of the same name: the hub's Rate opens the example, and the example's own
// Rate opens the link from the config. ElementsAre also fails if the page is opened twice.
TEST_F(ExampleSceneTest, TheRateButtonOpensTheStorePageEvenWhenTheGameCountsAsRated) {
    AddContent("Configs/Services/Rate.asset",
               R"({ "class": "RateManagerConfig", "androidAppLink": "https://example.org/game" })");
    ASSERT_TRUE(BootExamples());
    Run(0.5f);
    *RateManagerSaveData::IsGameRated = true;
    TapButton(*Screens().GetCurrentScreen<ExampleHubScreen>(), "Rate");
    TapButton(*Screens().GetCurrentScreen<RateExampleScreen>(), "Rate");
    EXPECT_THAT(TestDevice().openedUrls, testing::ElementsAre("https://example.org/game"));
}

// The balance is saved as 50 while the level's stored value is 10. The next start must put the
// balance back to 10 and clear the flag, so that the reset is not repeated on a later start.
TEST_F(ExampleSceneTest, StartsOnTheGamesSavesAndSettlesWhatALevelLeftOnLoan) {
    ASSERT_TRUE(BootExamples());
    // As the game leaves them when it is closed in the middle of a level.
    MainMoneyHandler::Instance()->SetResource(50);
    *game::LevelExtensionSaveData::ShouldResetCurrency = true;
    *game::LevelExtensionSaveData::LevelMainCurrencyValue = 10;
    // Without this the second start would not be sure to find the three values set above.
    TolmiraSave::Instance()->SaveAll();

    Restart();
    ASSERT_TRUE(BootExamples());
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 10) << "before any example could add to it";
    EXPECT_FALSE(*game::LevelExtensionSaveData::ShouldResetCurrency);
}

// The counterpart of the first test: a plain boot makes GameStates, but neither the examples'
// controller nor their hub among the screen assets.
TEST_F(ExampleSceneTest, TheGameStillStartsInItsOwnScene) {
    ASSERT_TRUE(Boot());
    EXPECT_FALSE(MonetizationController::HasInstance());
    EXPECT_FALSE(Screens().HasAsset("MonetizationUiScreen"));
    EXPECT_TRUE(Service<Scenes>().FindActive("GameStates"));
}

} // namespace
} // namespace examples
