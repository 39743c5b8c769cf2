/*
 * Checks what the game screen shows and does while a chain is drawn: the crosshair with its labels
 * and effects, the loot that pays out, and the button that skips to the exit. The fixture finds
 * widgets by their path under the screen, and the tests drive them with drags and taps as a player
 * would. Successive drags extend or shorten one chain until the finger lifts, so the order of
 * steps within a test matters. The skip tests share a small board whose single target is met by
 * knocking out one robot.
 */
#include "engine/render/camera.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/board/loot/loot_settings.h"
#include "game/hud/complete_level_ui_controller.h"
#include "game/hud/loot_ui_controller.h"
#include "support/board_test.h"

#include "engine/render/particle_system.h"

namespace game {
namespace {

// clang-format off
class ChainWidgetsTest : public BoardTest {
protected:
    static Ref<GameScreen> Hud() { return ScreensManager::Instance()->GetScreen<GameScreen>(); }
    // Dereferences what Find returns, so the path must exist under the game screen; a part that
    // may be hidden is still found and then asked whether it is active.
    static SceneObject& Part(const std::string& path) { return *Hud()->GetSceneObject().Find(path); }
    // The part is glued straight onto the root's path, so it is either empty, for the crosshair
    // itself, or begins with a slash: "/Tag/Loot" becomes "Crosshair/Root/Tag/Loot". Text below
    // takes its part without the slash.
    static bool Shows(const std::string& part) { return Part("Crosshair/Root" + part).IsActiveInHierarchy(); }
    static std::string Text(const std::string& part) {
        return Part("Crosshair/Root/Tag/" + part).GetComponent<TextUniversal>()->Text();
    }
    static int Effects() {
        return static_cast<int>(Part("Crosshair/Root").GetComponentsInChildren<ParticleSystem>().size());
    }
    static double Coins() { return MainMoneyHandler::Instance()->Balance(); }

    void TapSkip() { TapOn(Part("Safe/Finish/Open/Button")); }
    // Rows are listed from the top, so H stands at (0, 0), the robot beside it at (1, 0) and the
    // exit F at (0, 2). A target count of 1 means that one robot meets the target.
    void StartWithOneRobotToGo() {
        Board({"F . . .",
               ". . . .",
               "H r b b"},
              {.Level = R"("levelTargetController": {"targetInfos": [{"extends": "Board/RobotTarget", "count": 1}]})"});
    }
    // Leaves the hero on (1, 0). The assertion inside a helper ends just this helper on failure,
    // and the calling test goes on.
    void OpenTheGate() {
        Move({{1, 0}});
        Run(1);
        ASSERT_TRUE(TheLevel().GetLevelTargetController()->IsComplete());
    }
};

TEST_F(ChainWidgetsTest, TheCrosshairFollowsTheChainAndGoesWithTheMove) {
    Board({"H r r b"});
    EXPECT_FALSE(Shows(""));
    Drag({{1, 0}, {2, 0}});
    EXPECT_TRUE(Shows(""));
    EXPECT_EQ(Text("Points"), "2");
    EXPECT_FALSE(Shows("/Lock") || Shows("/Tag/Loot") || Shows("/Tag/Damage"));
    // The crosshair lives in the interface's world and the cell on the board, so both are brought
    // to screen points before they are compared.
    const Vector2 place = ScreensManager::Instance()->GuiCamera()->WorldToScreenPoint(Part("Crosshair/Root").Position());
    EXPECT_LT(glm::distance(place, ScreenPointOf({2, 0})), 30);

    Lift();
    // The expectation sits inside the condition so that it is checked on each pass until the input
    // unlocks, not just once at the end.
    RunUntil([] {
        EXPECT_FALSE(Shows(""));
        return !TheLevel().IsLockInput().Value();
    });
}

TEST_F(ChainWidgetsTest, ALongChainShowsItsLootAndOneEffect) {
    Board({"r r r r r r",
           "H r r r r r"});
    Drag({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    EXPECT_FALSE(Shows("/Tag/Loot"));
    // The chain goes on from (5, 0): five cells showed no loot, these four make nine and do, and
    // the next two make eleven and add the effect.
    Drag({{5, 1}, {4, 1}, {3, 1}, {2, 1}});
    EXPECT_TRUE(Shows("/Tag/Loot"));
    EXPECT_EQ(Effects(), 0);
    Drag({{1, 1}, {0, 1}});
    EXPECT_EQ(Effects(), 1);

    // (2, 0) is the chain's second cell, so going back to it cuts eleven cells to two. The label
    // takes a moment to count down, hence the check before the wait and the one after it.
    Drag({{2, 0}});
    EXPECT_EQ(Effects(), 0);
    EXPECT_NE(Text("Points"), "2") << "a jump is counted";
    Run(0.5f);
    EXPECT_EQ(Text("Points"), "2");
}

TEST_F(ChainWidgetsTest, TheLootTableMarksEveryEntryThatLeadsOnTheWay) {
    AddContent("Board/Counts.asset", R"({ "class": "LootSettings", "infos": [
        { "targetsCount": 1, "lootPrefab": "Characters/Loot/Coin" }, { "targetsCount": 3, "lootPrefab": "Characters/Loot/Coin" },
        { "targetsCount": 3, "lootPrefab": "Characters/Loot/Coin" }, { "targetsCount": 6, "lootPrefab": "Characters/Loot/Coin" }] })");
    const Ref<LootSettings> table = Load<LootSettings>("Board/Counts");
    // The entries lie side by side, and the first look-up is the one that marks them.
    const LootInfo* six = table->GetLootPrefab(9);
    ASSERT_TRUE(six);
    EXPECT_EQ(six->TargetsCount, 6);
    // Nine is past the highest count, so the look-up gives the last of four entries, and three
    // steps back is the first. Adding an entry to the table means changing this offset.
    const LootInfo* entries = six - 3;
    EXPECT_EQ(entries[0].Index, 1);
    EXPECT_EQ(entries[1].Index, 2);
    EXPECT_EQ(entries[2].Index, 0) << "the second three never led";
    // The index is the entry's place counted from one, not its rank among the marked ones: the
    // fourth entry gets 4 although just three are marked.
    EXPECT_EQ(entries[3].Index, 4);

    EXPECT_EQ(table->GetLootPrefab(0), nullptr);
    EXPECT_EQ(table->GetLootPrefab(2), &entries[0]);
    // A length between two counts takes the lower one, and of two equal counts the first: 5 falls
    // back to 3 and gives the earlier entry.
    EXPECT_EQ(table->GetLootPrefab(5), &entries[1]);
}

TEST_F(ChainWidgetsTest, LootWithoutALevelCreditsItsMoneyAndFliesNowhere) {
    StartWithOneRobotToGo();
    // Taken before the level goes, because the flights below must work from the screen alone.
    const Ref<LootUiController> loot = Hud()->GetLootUiController();
    // A loot piece can land after its level is gone, when another one was chosen in the middle of it.
    TheLevel().GetSceneObject().Destroy();
    Run(0.1f);
    const double before = Coins();
    for (const char* type : {"Main", "Health"}) {
        LootRewardInfo info;
        info.Type = type;
        info.Reward = 5;
        info.Count = MinMaxInt(1, 1);
        const Task flight = loot->SpawnElements(info, Vector3(0));
        Run(1);
        EXPECT_TRUE(flight.IsDone()) << type;
    }
    // Both pieces are worth 5, so a rise of exactly 5 shows that the health piece was not paid out
    // as coins.
    EXPECT_EQ(Coins(), before + 5);
    EXPECT_TRUE(loot->IsAllRewardsFinished());
}

TEST_F(ChainWidgetsTest, TheCrosshairWarnsOfTraps) {
    Board({"H r ^"});
    Drag({{1, 0}, {2, 0}});
    EXPECT_TRUE(Shows("/Tag/Damage"));
    EXPECT_EQ(Text("Damage/Text"), "-1");
    // Stepping back off the trap at (2, 0) must take the warning away, since the chain no longer
    // crosses it.
    Drag({{1, 0}});
    EXPECT_FALSE(Shows("/Tag/Damage"));
}

TEST_F(ChainWidgetsTest, TheCrosshairMarksADeadEnd) {
    AddContent("Tests/Stopper.prefab",
               R"({"extends": "Characters/Robot", "Character": {"implementation": {"canContinueSelection": false}}})");
    // S is given the red colour settings so that the chain can step from r onto it; the lock then
    // comes from the robot's refusal to be passed, not from a colour that does not match.
    Board({"H r S"},
          {.Legend = R"("S": {"places": "Tests/Stopper", "setup": {"colorSettings": "Characters/Colors/Red"}})"});
    Drag({{1, 0}, {2, 0}});
    EXPECT_TRUE(Shows("/Lock"));
    Drag({{1, 0}});
    EXPECT_FALSE(Shows("/Lock"));
}

TEST_F(ChainWidgetsTest, TheCrosshairNamesTheExit) {
    StartWithOneRobotToGo();
    OpenTheGate();
    // The hero stands on (1, 0) after the gate opens, so the chain crosses the empty cell (1, 1)
    // and ends diagonally on the exit. The label then holds a word where it otherwise holds a
    // number.
    Drag({{1, 1}, {0, 2}});
    EXPECT_EQ(Text("Points"), "Exit!");
    EXPECT_FALSE(Shows("/Lock"));
}

TEST_F(ChainWidgetsTest, SkippingNeedsTheTargetsAndIsPaidOnce) {
    StartWithOneRobotToGo();
    const double before = Coins();
    TapSkip();
    EXPECT_EQ(Coins(), before);

    OpenTheGate();
    int runs = 0;
    TheLevel().PlayerController()->OnStartMoveToFinish.Add([&](bool) { ++runs; });
    TapSkip();
    TapSkip();
    // The balance was read before the robot was knocked out, so this also relies on that move
    // bringing in no coins.
    EXPECT_EQ(Coins(), before - 25);
    RunUntil([] { return TheLevel().IsLevelFinished(); });
    EXPECT_EQ(runs, 1);
}

TEST_F(ChainWidgetsTest, SkippingIsLockedFromTheFirstCellToTheNextTurn) {
    StartWithOneRobotToGo();
    OpenTheGate();
    // Held by reference, so the later checks read the button's current state rather than a
    // snapshot.
    const BoolValuesList& votes = Part("Safe/Finish/Open/Button").GetComponent<SpendButton>()->CanSpend();
    EXPECT_TRUE(votes.Result());
    Drag({{2, 0}});
    EXPECT_FALSE(votes.Result());
    Lift();
    // Ties the button to the input lock on each pass: it must not open a moment before the turn
    // begins, nor stay shut after it.
    RunUntil([&] {
        EXPECT_EQ(votes.Result(), !TheLevel().IsLockInput().Value());
        return votes.Result();
    });
}

TEST_F(ChainWidgetsTest, ALessonCanOpenTheButtonEarlyAndHoldIt) {
    StartWithOneRobotToGo();
    const double before = Coins();
    CompleteLevelUiController& skip = *Hud()->ForceFinishLevelButton();
    // The robot is still standing here, so without this call a tap would do nothing, as the
    // skipping test shows. The tutorial's lock is separate and wins over it.
    skip.ForceShow();
    skip.SetIsTutorLock(true);
    TapSkip();
    EXPECT_EQ(Coins(), before);
    skip.SetIsTutorLock(false);
    TapSkip();
    EXPECT_LT(Coins(), before);
}
// clang-format on

} // namespace
} // namespace game
