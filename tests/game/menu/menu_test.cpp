/*
 * Plays the whole game through its menu, tapping widgets found by path and comparing texts, saved
 * values and the game state with what a player should meet. The fixture writes the tutorial into
 * the save as finished and restarts, so the tests begin at the first ordinary location. Progress
 * is mostly written straight into the save rather than played, and it shows once the menu is
 * entered again or the game is restarted. Paths are looked up on the current screen, so a test has
 * to be on the right one before it touches or reads a widget.
 */
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/player/statistics_manager.h"
#include "framework/settings/guid_utils.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/level/level.h"
#include "game/buildings/building_manager.h"
#include "game/buildings/building_screen.h"
#include "game/covers.h"
#include "game/flow/game_game_state_entity.h"
#include "game/hud/level_info_popup.h"
#include "game/lives/game_lives_manager.h"
#include "game/lives/game_lives_ui.h"
#include "game/menu/menu_screen.h"
#include "game/results/result_screens.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The whole game, with the tutorial behind the player.
class MenuTest : public GameTest {
protected:
    MenuTest() {
        Boot();
        Complete(*Campaign().TutorialLocationInfos().front());
        *CommonStatisticsManagerData::CurrentLocationIndex = 1;
        Reopen();
    }

    // These helpers look their object up on each call and keep nothing, so they can be used on
    // both sides of a restart.
    static CommonLocationsSettings& Campaign() { return *CommonLevelsManager::Instance()->CurrentLocationsSettings(); }
    static MenuGameStateEntity& Menu() { return *MenuGameStateEntity::Instance(); }
    static BuildingGameStateEntity& Site() { return *BuildingGameStateEntity::Instance(); }
    static BuildingCurrencyHandler& Bricks() { return *BuildingCurrencyHandler::Instance(); }
    // Hands out the saved number itself, so a test can set it as well as read it.
    static double& Collected() { return *BuildingManagerSaveData::BuildingCollectedAmount; }
    static GameState State() { return GameStateManager::Instance()->GetGameState(); }
    // The path starts below the Safe node of the screen that is showing now, so the same path can
    // mean another widget after a change of screen. The widget has to exist, even if it is
    // inactive.
    static SceneObject& Widget(const std::string& path) {
        return *ScreensManager::Instance()->CurrentScreen().Value()->GetSceneObject().Find("Safe/" + path);
    }
    static bool IsShown(const std::string& path) { return Widget(path).IsActiveInHierarchy(); }
    /// Whether the scenery behind the menu is the one of the building in view.
    static bool BackdropFitsBuilding() {
        const auto backdrops = Menu().GetSceneObject().Find("Scene/Canvas/Backdrop")->Children();
        const auto skyline = [](const SceneObject& backdrop) {
            return backdrop.Find("Skyline")->GetComponent<Image>()->GetSprite();
        };
        // Exactly one backdrop may be left, so scenery that paging forgot to remove fails too. The
        // one on show and the building's own are different objects, so their skyline sprites are
        // compared instead.
        return backdrops.size() == 1 && skyline(*backdrops.front()) == skyline(*Menu().GetBuilding()->MenuScreenBG());
    }
    static std::string Text(const std::string& path) {
        return Widget(path + "/Text").GetComponent<TextUniversal>()->Text();
    }

    // Marks the levels as won without playing them. The record of each level and the total count
    // go up together, as the game reads both.
    static void Complete(const CommonLocationInfo& location) {
        for (const auto& level : location.LevelInfos) {
            StatisticsManager::Instance()->SaveLevelProgress(level->Name, CommonLevelSaveInfo::CompletedDefault());
            auto& count = *CommonStatisticsManagerData::CompletedLevelsCount;
            count.SetValue(count.Value() + 1);
        }
    }
    // Finishes the location in view, then leaves for the building tab and comes back, so that the
    // menu is entered anew and takes up the next location. It has to be called from the menu.
    void CompleteLocation() {
        Complete(*Menu().GetMenuLocationInfo().LocationInfo);
        Touch("TabBar/Tabs/Build");
        Touch("TabBar/Tabs/City");
    }
    // Closes and starts the game again from its save, then gives the first screen a second to come
    // up.
    void Reopen() {
        Reboot();
        Run(1);
    }
    // The wait covers an ordinary change of tab or page. Taps that start a level or leave the site
    // pass a longer one.
    void Touch(const std::string& path, float wait = 0.7f) {
        TapOn(Widget(path));
        Run(wait);
    }
    /// How much of the part being paid for is drawn solid.
    static float PaidShare(const Building& building) {
        return building.CurrentEntity()->GetSceneObject().Find("Figure/Paid")->GetComponent<Image>()->FillAmount();
    }
    void Build() {
        // The short wait lets the payment begin. Without it the state might not be Adding yet, and
        // the loop below would take the payment for finished at once.
        Touch("Ready/Add", 0.1f);
        RunUntil([] { return Site().State.Value() != ActiveBuildingState::Adding; }, 5);
        Run(0.5f);
    }
};

TEST_F(MenuTest, TheStartButtonPlaysTheNextLevel) {
    ASSERT_EQ(State(), GameState::Menu);
    // The finished tutorial is left out of the numbers, so the first ordinary location and its
    // first level both count from 1.
    EXPECT_EQ(Text("Title"), "1. Harbour");
    EXPECT_EQ(Text("Start"), "Level 1");
    // With a single location open there is nothing to page to on either side.
    EXPECT_FALSE(IsShown("Prev/Button") || IsShown("Next/Button"));
    Touch("Start", 1.5f);
    ASSERT_EQ(State(), GameState::Game);
    EXPECT_EQ(CommonLevelsManager::Instance()->CurrentLevelInfo()->Name, "harbour_1");
}

TEST_F(MenuTest, TheLivesCounterFollowsTheLivesAndOpensTheRefillWhenOneIsMissing) {
    ASSERT_EQ(State(), GameState::Menu);
    GameLivesManager& lives = *GameLivesManager::Instance();
    const auto count = [] { return Widget("Lives/Count").GetComponent<TextUniversal>()->Text(); };
    EXPECT_EQ(count(), std::to_string(lives.MaxLivesCount()));
    // With all lives in place the tap must open nothing.
    Touch("Lives");
    EXPECT_FALSE(ScreensManager::Instance()->GetScreen<GameLivesPopup>()->IsActive());

    // A lost game takes one life, and the counter has to follow without the menu being opened
    // again.
    lives.FinishGame(false);
    EXPECT_EQ(count(), std::to_string(lives.MaxLivesCount() - 1));
    Touch("Lives");
    EXPECT_TRUE(ScreensManager::Instance()->GetScreen<GameLivesPopup>()->IsActive());
}

TEST_F(MenuTest, PagingShowsFinishedLocationsAndComesBack) {
    CompleteLocation();
    EXPECT_EQ(Text("Title"), "2. Park");
    EXPECT_TRUE(BackdropFitsBuilding());
    Touch("Prev");
    EXPECT_EQ(Text("Title"), "1. Harbour");
    EXPECT_TRUE(BackdropFitsBuilding());
    // Its boss is beaten, and the next location's landmark is not built: neither announces a boss.
    EXPECT_FALSE(IsShown("Warning"));
    // A finished location shows its building as saved, and the progress of the payment is hidden.
    EXPECT_TRUE(IsShown("Saved") && Menu().GetBuilding()->IsComplete());
    EXPECT_FALSE(IsShown("Progress") || IsShown("Prev/Button"));
    Touch("Next");
    EXPECT_TRUE(BackdropFitsBuilding());
    EXPECT_FALSE(IsShown("Warning"));
    EXPECT_TRUE(IsShown("Progress"));
    EXPECT_FALSE(IsShown("Saved") || IsShown("Next/Button"));
    // Paging back and forth must leave one building behind, not one for each page seen.
    EXPECT_EQ(Menu().GetComponentsInChildren<Building>().size(), 1);
}

TEST_F(MenuTest, LocationsRepeatUnderNewNumbersAndLevelNames) {
    // The first three locations are the campaign's own and the later ones repeat them: 2 and 3
    // keep plain level names, 4 to 6 are the first round of repeats with _0 added, and 7 and 8
    // belong to the second with _1.
    for (int number = 2; number <= 8; ++number) {
        const int previous = *CommonStatisticsManagerData::CurrentLocationIndex;
        CompleteLocation();
        EXPECT_THAT(Text("Title"), testing::StartsWith(fmt::format("{}. ", number)));
        // The same location never comes twice running, not even where one round of repeats ends
        // and the next begins, from 6 to 7.
        EXPECT_NE(*CommonStatisticsManagerData::CurrentLocationIndex, previous);
        // The index grows through the campaign's own locations and then stays at 3, the place that
        // the repeats share.
        EXPECT_EQ(Menu().MenuLocationIndex(), std::min(number - 1, 3));
        EXPECT_THAT(Menu().GetMenuLocationInfo().LevelInfos.front().LevelInfo->Name,
                    testing::EndsWith(number < 4   ? "_1"
                                      : number < 7 ? "_1_0"
                                                   : "_1_1"));
    }
    const std::string title = Text("Title");
    // The repeat that was chosen is part of the save, so a restart must not choose another.
    Reopen();
    EXPECT_EQ(Text("Title"), title);
}

TEST_F(MenuTest, RepeatsFromADamagedSaveStayWithinTheLocations) {
    // Saved on the way out, and read on the way back in.
    *MenuSaveData::ExtendLocationIndex = 99;
    *MenuSaveData::ExtendMenuIndex = 3;
    *MenuSaveData::ExtendRepeatCount = INT_MAX;
    *MenuSaveData::NextExtendLocations = std::vector<int>{-4, 1, 77};
    Reopen();
    // Loading brings the count down to its limit, which leaves room to go on counting. One more on
    // top of INT_MAX would overflow.
    EXPECT_EQ(*MenuSaveData::ExtendRepeatCount, TolmiraSaveData::LargestCount);
    // Entries that name no location are dropped, and the valid one among them is kept.
    EXPECT_EQ(*MenuSaveData::NextExtendLocations, std::vector<int>{1});
    EXPECT_EQ(*MenuSaveData::ExtendMenuIndex, MenuSaveData::None);
    // On into the repeats, whose numbers grow with the saved count.
    for (int location = 0; location < 4; ++location)
        CompleteLocation();
    // The limit holds for loading only, so play may carry the count past it.
    EXPECT_GT(*MenuSaveData::ExtendRepeatCount, TolmiraSaveData::LargestCount);
    EXPECT_TRUE(IsShown("Title"));
}

TEST_F(MenuTest, BricksPayOneStageAtATime) {
    Bricks().SetResource(15);
    Reopen();
    // Bricks in hand make the game open at the building site instead of the menu.
    ASSERT_EQ(State(), GameState::Guns);
    Build();
    // The first stage took 10 of the 15 bricks. The 5 left over stay in hand until the next press,
    // as one press pays for one stage at most.
    EXPECT_EQ(Bricks().Balance(), 5);
    EXPECT_EQ(Site().GetBuilding()->AmountForNextUpgrade(), 20);
    EXPECT_EQ(PaidShare(*Site().GetBuilding()), 0) << "nothing is paid of the second stage yet";
    Build();
    EXPECT_EQ(Site().State.Value(), ActiveBuildingState::NoResource);
    // The percentage is of the whole building, for which 15 bricks are paid, while the share below
    // is of the second stage alone: 5 of 20, or 0.25.
    EXPECT_EQ(Text("Progress"), "21%");
    EXPECT_FLOAT_EQ(PaidShare(*Site().GetBuilding()), 0.25f) << "a quarter of its price";
    Touch("Onward/Next", 1.5f);
    EXPECT_EQ(State(), GameState::Menu);
    Reopen();
    // No bricks are left, so this time the restart leads to the menu, which has to draw the same
    // progress from the save.
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_EQ(Text("Progress"), "21%");
    EXPECT_FLOAT_EQ(PaidShare(*Menu().GetBuilding()), 0.25f);
}

TEST_F(MenuTest, AFinishedBuildingTakesTheSpareBricksAndLeadsToTheLastLevel) {
    // Set before the site is entered, so that a single payment finishes the building.
    Collected() = 60;
    Bricks().SetResource(25);
    Touch("TabBar/Tabs/Build");
    Build();
    EXPECT_EQ(Site().State.Value(), ActiveBuildingState::FinishCollectItem);
    // The last stage needs fewer than the 25 bricks, and the rest is taken along with its price.
    EXPECT_EQ(Bricks().Balance(), 0);
    Touch("Onward/Next", 2.5f);
    EXPECT_TRUE(IsShown("Warning"));
    Touch("Start", 1.5f);
    const Ref<CommonLevelsManager> levels = CommonLevelsManager::Instance();
    // None of this location's levels has been won, yet the finished building leads straight to the
    // last one.
    EXPECT_EQ(levels->CurrentLevelInfo(), Campaign().LocationInfos().front()->LevelInfos.back());
}

TEST_F(MenuTest, AWonBossLevelClearsTheSiteAtOnce) {
    // Makes a boss level out of an ordinary one by changing its type. The id in the map and the
    // one in the level's info have to agree for the prefab to be found.
    AddContent("Test/Boss.prefab", R"({"extends": "Levels/Harbour/Quay", "Level": {"levelType": "Boss"}})");
    GuidUtils::GuidMap()["boss"] = "Resources/Test/Boss.prefab";
    const auto boss = std::make_shared<CommonLevelInfo>();
    boss->LevelPrefabAsset.AssetGuid = "boss";
    GameGameStateEntity::Instance()->SetCreateLevelInfo(boss);
    Touch("Start", 2);
    // Set once the level is running, so that only the win can bring it back to zero. No time
    // passes before the check, so the clearing must happen inside FinishLevel.
    Collected() = 70;
    CommonLevelsManager::Instance()->CurrentLevel()->FinishLevel(true);
    EXPECT_EQ(Collected(), 0);
}

TEST_F(MenuTest, ARestartPicksUpWhereverTheGameWasClosed) {
    const auto coins = [] { return MainMoneyHandler::Instance()->Balance(); };
    const auto playAndEarn = [&] {
        Touch("Start", 1.5f);
        ASSERT_EQ(State(), GameState::Game);
        MainMoneyHandler::Instance()->AddResource(7);
    };
    const auto finish = [&](bool isWin) {
        CommonLevelsManager::Instance()->CurrentLevel()->FinishLevel(isWin);
        Run(4);
        ASSERT_TRUE(ScreensManager::Instance()->GetCurrentScreen<ResultScreenBase>());
    };
    const double start = coins();

    playAndEarn();
    Bricks().AddResource(3);
    Reopen();
    // The state also tells that the 3 bricks were taken back: with any left, the game would have
    // opened at the site.
    ASSERT_EQ(State(), GameState::Menu) << "closed in a level";
    EXPECT_EQ(coins(), start);

    playAndEarn();
    finish(false);
    Reopen();
    ASSERT_EQ(State(), GameState::Menu) << "closed on the lose screen";
    EXPECT_EQ(coins(), start);
    EXPECT_EQ(Text("Start"), "Level 1");

    playAndEarn();
    finish(true);
    // Noted before the restart, to compare with what the save brings back. It must be above zero
    // for the site to open.
    const double bricks = Bricks().Balance();
    ASSERT_GT(bricks, 0);
    Reopen();
    ASSERT_EQ(State(), GameState::Guns) << "closed on the win screen";
    EXPECT_EQ(coins(), start + 7);
    EXPECT_EQ(Bricks().Balance(), bricks);

    // The wait is too short for the bricks to land, so the restart falls in the middle of the
    // payment.
    Touch("Ready/Add", 0.1f);
    Reopen();
    EXPECT_GT(Collected(), 0) << "closed while bricks flew";
    // However many were paid before the game closed, the two amounts must add up to what the win
    // gave: no brick is lost and none counts twice.
    EXPECT_EQ(Collected() + Bricks().Balance(), bricks);
    EXPECT_EQ(State(), Bricks().Balance() > 0 ? GameState::Guns : GameState::Menu);
}

TEST_F(MenuTest, LeavingWhileBricksFlyKeepsThePayment) {
    Bricks().SetResource(4);
    Touch("TabBar/Tabs/Build");
    Touch("Ready/Add", 0.1f);
    Touch("TabBar/Tabs/City", 2);
    // All 4 count as paid although the site was left before they landed, and the input must be
    // free again.
    EXPECT_EQ(Menu().GetBuilding()->CurrentAmount.Value(), 4);
    EXPECT_EQ(ScreensManager::Instance()->CurrentBlockType(), ScreenBlockType::None);
}

// A returning player goes from the start button to a free board with no wait that shows nothing: the card opens as the
// board settles, and the turn begins as soon as the card and the item that it sends home are gone.
TEST_F(MenuTest, TheWayFromTheStartButtonToTheBoardHasNoWaitForShow) {
    std::vector<std::string> levels;
    for (const auto& level : Campaign().LocationInfos().at(1)->LevelInfos)
        levels.push_back(level->Name);
    // The count already holds the tutorial's levels, so the levels played below are added on top
    // of it.
    const int lessons = CommonStatisticsManagerData::CompletedLevelsCount->Value();
    // Steps until the condition holds, and gives the time on the game's clock.
    const auto when = [&](const std::function<bool()>& isDone) {
        EXPECT_TRUE(RunUntil(isDone, 3));
        return Time::UnscaledNow();
    };
    // A new player gets a plain card. After five levels the card also brings an item, which has to
    // fly home before the turn begins.
    for (int played : {0, 5}) {
        SCOPED_TRACE(played);
        for (int i = 0; i < played; ++i)
            StatisticsManager::Instance()->SaveLevelProgress(levels.at(i), CommonLevelSaveInfo::CompletedDefault());
        CommonStatisticsManagerData::CompletedLevelsCount->SetValue(lessons + played);
        Reopen();
        ASSERT_EQ(Text("Start"), fmt::format("Level {}", played + 1));

        // Looked up after the restart in each pass, since the screens of the pass before are gone
        // with it.
        LevelInfoPopup& card = *ScreensManager::Instance()->GetScreen<LevelInfoPopup>();
        const auto& cover = *ScreensManager::Instance()->GetScreen<TransitionPopup>();
        const SceneObject& frame = *card.GetSceneObject().Find("Frame");
        const CanvasGroup& fade = *card.GetComponent<CanvasGroup>();
        bool isStill = false;
        // The card is open once it has full size and is fully opaque for two steps running. A card
        // that overshoots passes through its full size on the way: with scales of 0.9, 1, 1.05, 1
        // and 1, it is open at the fifth step, not the second.
        const auto isOpen = [&] {
            const bool wasStill =
                std::exchange(isStill, std::abs(frame.LocalScale().x - 1) < 1e-3f && fade.Alpha() == 1);
            return wasStill && isStill;
        };

        TapOn(Widget("Start"));
        // The cover is not up yet right after the tap, so the next wait, for it to be gone, would
        // be over at once without this one.
        when([&] { return State() == GameState::Game && cover.IsHiding(); });
        const double boardShown = when([&] { return !cover.IsActive(); });
        const double cardStarts = when([&] { return card.IsActive(); });
        const double cardOpen = when(isOpen);
        EXPECT_EQ(card.GetSceneObject().Find("Frame/Item")->IsActiveInHierarchy(), played == 5) << "brings in an item";

        TapOn(*card.GetSceneObject().Find("Frame/Body/Go"));
        const double go = Time::UnscaledNow();
        const double cardGone = when([&] { return !card.IsActive(); });
        // The level's lock and the screens' block are separate, and the player can draw only when
        // both are off.
        const double free = when([] {
            return !Level::Current()->IsLockInput().Value() &&
                   ScreensManager::Instance()->CurrentBlockType() == ScreenBlockType::None;
        });
        // The card pops in as the board's robots land, and its item flies home in a third of a second; after the card
        // only the first refill's fall, which fills most of the board, is waited for.
        EXPECT_LE(cardStarts - boardShown, 0.5);
        EXPECT_LE(cardOpen - cardStarts, 0.3);
        // The item's flight is allowed for only when there is one: 0.55 seconds in the pass with
        // five levels played, 0.2 in the other.
        EXPECT_LE(cardGone - go, (played == 5 ? 0.35 : 0) + 0.2);
        EXPECT_LE(free - cardGone, 1.1);
    }
}
} // namespace
} // namespace game
