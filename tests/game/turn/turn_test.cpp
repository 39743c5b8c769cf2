/*
 * The tests play whole turns on drawn boards and check what follows a move: kills, move count,
 * targets, the exit, the enemies' answer and the loot. A test draws the board with the level
 * settings it needs, drags a chain of cells and lets go, then reads the state once the next turn
 * opens or the level ends. LootLandingTest drops coins by hand, without a chain, onto a board with
 * one cell to take them. State is reached through the current level, so a board has to be there
 * before the helpers that use it.
 */
#include "game/board/exit/level_finish_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/board/loot/level_loot_controller.h"
#include "game/board/turn/level_state_controller.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/local_game_state_manager.h"
#include "support/board_test.h"

#include "engine/assets/content.h"

namespace game {
namespace {

using testing::ElementsAre;

class TurnTest : public BoardTest {
protected:
    static std::string Target(int robots) {
        return fmt::format(
            R"("levelTargetController": {{ "targetInfos": [{{ "extends": "Board/RobotTarget", "count": {} }}] }})",
            robots);
    }

    void PlayToTheEnd(const std::vector<Vector2Int>& cells) {
        Drag(cells);
        Lift();
        RunUntil([] { return TheLevel().IsLevelFinished(); });
    }

    int CountShown(char symbol) const {
        return static_cast<int>(std::ranges::count(fmt::to_string(fmt::join(Picture(), " ")), symbol));
    }
};

TEST_F(TurnTest, ARunKillsTheChainAndLeavesTheHeroAtItsEnd) {
    Board({"_ _ _ F", "H r r b"});
    Move({{1, 0}, {2, 0}});
    EXPECT_THAT(Picture(), ElementsAre("_ _ _ F", ". . H b"));
    EXPECT_EQ(TheLevel().Moves(), 1);
    EXPECT_EQ(TheLevel().GetLevelTargetController()->KillsCount(), 2);
}

TEST_F(TurnTest, LettingGoWithNoChainOrWhileLockedIsNoMove) {
    Board({"_ _ _ F", "H r r b"});
    int failures = 0;
    TheLevel().OnFailStartMove.Add([&] { ++failures; });
    // The cell (3, 0) does not touch the hero at (0, 0), so no chain starts and letting go counts
    // as one failure.
    Move({{3, 0}});
    EXPECT_EQ(failures, 1);

    TheLevel().PlayerController()->IsAttackLocked().SetValue(true);
    Move({{1, 0}, {2, 0}});
    EXPECT_EQ(TheLevel().Moves(), 0);
    EXPECT_EQ(ChainLength(), 0);
    EXPECT_FALSE(At({1, 0})->IsSelected());
}

TEST_F(TurnTest, TheExitOpensWithTheTargetAndWinsTheLevel) {
    Board({"F . .", "H r r"}, {.Level = Target(2)});
    Move({{0, 1}});
    EXPECT_EQ(TheLevel().Moves(), 0) << "the exit is shut";

    // One kill of two leaves the exit shut; the second, at (2, 0), completes the target, and the
    // way back along the top row then wins.
    Move({{1, 0}});
    EXPECT_FALSE(TheLevel().FinishController()->IsReady());
    Move({{2, 0}});
    EXPECT_TRUE(TheLevel().GetLevelTargetController()->IsComplete());

    PlayToTheEnd({{1, 1}, {0, 1}});
    EXPECT_TRUE(TheLevel().FinishInfo().IsWin);
}

TEST_F(TurnTest, TheForcedRunWinsFromAnywhere) {
    Board({"F . . .", ". . H r"}, {.Level = Target(1)});
    Move({{3, 0}});
    // The hero stands at (3, 0), far from the exit at (0, 1), so no ordinary step could reach it.
    TheLevel().PlayerController()->ForceAttackFinishTile();
    RunUntil([] { return TheLevel().IsLevelFinished(); });
    EXPECT_TRUE(TheLevel().FinishInfo().IsWin);
}

TEST_F(TurnTest, TheHerosDeathLosesTheLevelAndStopsTheTurns) {
    Board({"_ _ F", "H . r!"});
    // One point left means that the first blow kills. The robot at (2, 0) strikes when the hero
    // stops beside it.
    Hero().GetHealthController().HealthVitality()->SetCurrentValue(1);
    int turns = 0;
    TheLevel().StateController()->OnLastStateFinished.Add([&] { ++turns; });
    PlayToTheEnd({{1, 0}});
    EXPECT_FALSE(TheLevel().FinishInfo().IsWin);
    Run(0.5f);
    EXPECT_EQ(turns, 0);
}

TEST_F(TurnTest, SpecialEnemiesAttackBeforeBasicOnes) {
    AddContent("Characters/Elite.prefab",
               R"({ "extends": "Characters/Robot", "Character": { "characterType": "Special" } })");
    // The hero stops between the two, with the basic robot on the left, so an order by column
    // would give the opposite result.
    Board({"F H _", "r! . E!"}, {.Legend = R"("E": { "places": "Characters/Elite", "setup": {} })"});
    std::vector<CharacterType> attackers;
    Hero().GetHealthController().OnDamaged.Add(
        [&] { attackers.push_back(Hero().GetHealthController().LastDamage.Owner->GetCharacterType()); });
    Move({{1, 0}});
    EXPECT_THAT(attackers, ElementsAre(CharacterType::Special, CharacterType::Basic));
}

TEST_F(TurnTest, AMoveMadeWithAnItemGoesUnanswered) {
    Board({"_ F", "H r!"});
    const int health = HealthOf(Hero());
    // The flag has to be set before the move is made; the move still counts, but the angry robot
    // beside the hero does not strike.
    TheLevel().SetLastActionIsInventory(true);
    TheLevel().MakeMove(true);
    WaitForTurn();
    EXPECT_EQ(TheLevel().Moves(), 1);
    EXPECT_EQ(HealthOf(Hero()), health);
}

TEST_F(TurnTest, ArmourTurnsOneTurnsBlowsBack) {
    Board({"_ _ F", "H . r!"});
    const int health = HealthOf(Hero());
    TheLevel().PlayerController()->SetArmor(true, false);
    Move({{1, 0}});
    EXPECT_EQ(HealthOf(Hero()), health);
    EXPECT_TRUE(Cell({2, 0})->IsEmpty());
    EXPECT_FALSE(TheLevel().PlayerController()->HasArmor());
}

TEST_F(TurnTest, AFractionOfAngerRoundsUp) {
    // A rate of 1.3 for a single move has to anger two robots; rounding down would give one.
    Board({"F _ _ _ _ _ _", "H . . r g b y"}, {.Level = R"("enemiesLevelController": { "angryOverMoves": 1.3 })"});
    Move({{1, 0}});
    EXPECT_EQ(std::ranges::count_if(TheLevel().EnemiesLevelController()->Enemies(),
                                    [](const auto& enemy) { return enemy->IsAngry(); }),
              2);
}

TEST_F(TurnTest, AKillCountsForTheFirstOpenTargetOnly) {
    Board({"F _ _ _", "H r r r"}, {.Level = R"("levelTargetController": { "targetInfos": [
        { "extends": "Board/RobotTarget", "count": 2 }, { "extends": "Board/RobotTarget", "count": 5 }] })"});
    // Of three kills the first target takes its 2 and the second the remaining 1, so the progress
    // is 3 of 2 + 5.
    Move({{1, 0}, {2, 0}, {3, 0}});
    const auto targets = TheLevel().GetLevelTargetController();
    EXPECT_EQ(targets->TargetInfos()[0]->CurrentKillsCount(), 2);
    EXPECT_EQ(targets->TargetInfos()[1]->CurrentKillsCount(), 1);
    EXPECT_FLOAT_EQ(targets->TargetProgress(), 3.f / 7);
}

TEST_F(TurnTest, OnlyTheFirstLootCapThatFitsDecides) {
    Board({"F", "H"}, {.Level = R"("lootController": { "lootSpawnLimitInfo": [
        { "types": ["Health"], "limit": 1 }, { "types": ["Health", "Coin"], "limit": 3 }] })"});
    std::string answers;
    // A yes is counted by the question itself, as nothing is spawned here. The heart fills the
    // first cap and also takes one of the second's three places, so two coins pass and the third
    // fails. No cap names bricks, so they pass; the robot, which is no loot, is refused.
    for (const char* kind : {"Loot/Heart", "Loot/Heart", "Loot/Coin", "Loot/Coin", "Loot/Coin", "Loot/Bricks", "Robot"})
        answers +=
            TheLevel().LootController()->CanSpawnLoot(Load<Character>(std::string("Characters/") + kind)) ? 'y' : 'n';
    EXPECT_EQ(answers, "ynyynyn");
}

class LootLandingTest : public TurnTest {
protected:
    /// The bottom row's second cell is the only one that loot can land on.
    void BoardWithOneCell(const std::string& token) { Board({"F+- _", "H+- " + token}, {.Refills = true}); }

    // Spawns the coin where the hero stands and starts its landing. The task is returned without a
    // wait, so a caller can start several or wait with a limit.
    Task DropCoin() {
        const auto coin = Load<Character>("Characters/Loot/Coin");
        return TheLevel().LootController()->TryLandOnTile(
            TheLevel().GetSpawnerController()->SpawnCharacterAtTile(coin, Hero().WorldPosition()), true);
    }
};

TEST_F(LootLandingTest, OfTwoPiecesForOneCellOneLandsAndTheOtherIsRemoved) {
    BoardWithOneCell("r");
    // Both landings start before either is waited for, so they compete for the same cell.
    const Task both = WhenAll(DropCoin(), DropCoin());
    RunUntil([&] { return both.IsDone(); });
    WaitForTurn();
    EXPECT_THAT(Picture(), ElementsAre("F _", "H o"));
}

// The fire strikes back at the coin that comes down on it, while the coin is still in the air and on no cell.
TEST_F(LootLandingTest, APieceStruckInTheAirLandsOnceAndClearsNoOtherCell) {
    BoardWithOneCell("E");
    const Task drop = DropCoin();
    RunUntil([&] { return drop.IsDone(); }, 60);
    WaitForTurn();
    EXPECT_EQ(At({0, 0}).Get(), &Hero());
    int held = 0;
    for (const auto& [coords, tile] : Grid().Tiles())
        if (const Ref<Character> occupant = At(coords); occupant && occupant->Implementation()->IsLoot()) {
            ++held;
            EXPECT_EQ(occupant->Coords(), coords);
        }
    // None is allowed as well: the struck coin may be lost, but may not be held twice.
    EXPECT_LE(held, 1);
}

TEST_F(LootLandingTest, APieceThatCannotClearACellGivesUp) {
    BoardWithOneCell("r99");
    const Task drop = DropCoin();
    RunUntil([&] { return drop.IsDone(); }, 60);
    WaitForTurn();
    EXPECT_EQ(CountShown('o'), 0);
}

TEST_F(TurnTest, ALongChainEarnsLoot) {
    Board(
        {"F _ _ _ _", "H+- r+- r+- r+- g"},
        {.Refills = true,
         .Level =
             R"("lootController": { "settings": { "infos": [{ "targetsCount": 2, "lootPrefab": "Characters/Loot/Coin" }] } })"});
    // A chain of one robot is below the `targetsCount` of 2 and earns nothing; the next chain, of
    // two, brings the coin.
    Move({{1, 0}});
    EXPECT_EQ(CountShown('o'), 0);
    Move({{2, 0}, {3, 0}});
    EXPECT_EQ(Picture().back(), ". . . H o");
}

// With no wait in the intro, a level's first turn can come before the game screen is up: after a lost level, that
// screen follows the lose screen's leaving. The touch that the player gives as soon as the turn is open must draw.
TEST_F(TurnTest, TheFirstTouchOfAFirstTurnThatComesAtOnceMakesAMove) {
    AddContent("Board/Intro.prefab", R"({ "DefaultLevelStartupContainer": { "startDelay": 0 } })");
    ASSERT_TRUE(Board({"_ _ _ F", "H r r b"}));
    // The old level is kept to tell the new one from it, since the current level can be missing or
    // still the lost one while the screens change.
    const Ref<Level> first = Level::Current();
    first->FinishLevel(false);
    Run(3);
    GameStateManager::SpecificInstance<LocalGameStateManager>()->ShowTransition(GameState::Game);
    ASSERT_TRUE(RunUntil([first] {
        const Ref<Level> level = Level::Current();
        return level && level != first && !level->IsLockInput().Value();
    }));

    Drag({{1, 0}, {2, 0}});
    EXPECT_EQ(ChainLength(), 2);
    Lift();
    ASSERT_TRUE(WaitForTurn());
    EXPECT_EQ(TheLevel().Moves(), 1);
    EXPECT_THAT(Picture(), ElementsAre("_ _ _ F", ". . H b"));
}

} // namespace
} // namespace game
