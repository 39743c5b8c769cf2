#include "game/board/exit/level_finish_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/board/loot/level_loot_controller.h"
#include "game/board/turn/level_state_controller.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/support/board_test.h"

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

    int CountShown(char symbol) const {
        return static_cast<int>(std::ranges::count(fmt::to_string(fmt::join(Shown(), " ")), symbol));
    }
};

TEST_F(TurnTest, ARunKillsTheChainAndLeavesTheHeroAtItsEnd) {
    Board({"_ _ _ F", "H r r b"});
    Play({{1, 0}, {2, 0}});
    EXPECT_THAT(Shown(), ElementsAre("_ _ _ F", ". . H b"));
    EXPECT_EQ(GetLevel().Moves(), 1);
    EXPECT_EQ(GetLevel().GetLevelTargetController()->KillsCount(), 2);
}

TEST_F(TurnTest, LettingGoWithNoChainOrWhileLockedIsNoMove) {
    Board({"_ _ _ F", "H r r b"});
    int failures = 0;
    GetLevel().OnFailStartMove.Add([&] { ++failures; });
    Play({{3, 0}});
    EXPECT_EQ(failures, 1);

    GetLevel().PlayerController()->IsAttackLocked().SetValue(true);
    Play({{1, 0}, {2, 0}});
    EXPECT_EQ(GetLevel().Moves(), 0);
    EXPECT_THAT(Chained(), testing::IsEmpty());
    EXPECT_FALSE(At({1, 0})->IsSelected());
}

TEST_F(TurnTest, TheExitOpensWithTheTargetAndWinsTheLevel) {
    Board({"F . .", "H r r"}, Target(2));
    Play({{0, 1}});
    EXPECT_EQ(GetLevel().Moves(), 0) << "the exit is shut";

    Play({{1, 0}});
    EXPECT_FALSE(GetLevel().FinishController()->IsReady());
    Play({{2, 0}});
    EXPECT_TRUE(GetLevel().GetLevelTargetController()->IsComplete());

    Play({{1, 1}, {0, 1}});
    EXPECT_TRUE(GetLevel().FinishInfo().IsWin);
}

TEST_F(TurnTest, TheForcedRunWinsFromAnywhere) {
    Board({"F . . .", ". . H r"}, Target(1));
    Play({{3, 0}});
    GetLevel().PlayerController()->ForceAttackFinishTile();
    RunUntil([this] { return GetLevel().IsLevelFinished(); });
    EXPECT_TRUE(GetLevel().FinishInfo().IsWin);
}

TEST_F(TurnTest, TheHerosDeathLosesTheLevelAndStopsTheTurns) {
    Board({"_ _ F", "H . r!"});
    Hero().GetHealthController().HealthVitality()->SetCurrentValue(1);
    int turns = 0;
    GetLevel().StateController()->OnLastStateFinished.Add([&] { ++turns; });
    Play({{1, 0}});
    ASSERT_TRUE(GetLevel().IsLevelFinished());
    EXPECT_FALSE(GetLevel().FinishInfo().IsWin);
    Run(0.5f);
    EXPECT_EQ(turns, 0);
}

TEST_F(TurnTest, SpecialEnemiesAttackBeforeBasicOnes) {
    AddContent("Characters/Elite.prefab",
               R"({ "extends": "Characters/Robot", "Character": { "characterType": "Special" } })");
    Board(
        {"F H _", "r! . E!"},
        R"("gridController": { "levelCreateData": { "legend": { "E": { "places": "Characters/Elite", "setup": {} } } } })");
    std::vector<CharacterType> attackers;
    Hero().GetHealthController().OnDamaged.Add(
        [&] { attackers.push_back(Hero().GetHealthController().LastDamage.Owner->GetCharacterType()); });
    Play({{1, 0}});
    EXPECT_THAT(attackers, ElementsAre(CharacterType::Special, CharacterType::Basic));
}

TEST_F(TurnTest, AMoveMadeWithAnItemGoesUnanswered) {
    Board({"_ F", "H r!"});
    const float health = HeroHealth();
    GetLevel().SetLastActionIsInventory(true);
    GetLevel().MakeMove(true);
    WaitForTurn();
    EXPECT_EQ(GetLevel().Moves(), 1);
    EXPECT_EQ(HeroHealth(), health);
}

TEST_F(TurnTest, ArmourTurnsOneTurnsBlowsBack) {
    Board({"_ _ F", "H . r!"});
    const float health = HeroHealth();
    GetLevel().PlayerController()->SetArmor(true, false);
    Play({{1, 0}});
    EXPECT_EQ(HeroHealth(), health);
    EXPECT_TRUE(TileAt({2, 0})->IsEmpty());
    EXPECT_FALSE(GetLevel().PlayerController()->HasArmor());
}

TEST_F(TurnTest, AFractionOfAngerRoundsUp) {
    Board({"F _ _ _ _ _ _", "H . . r g b y"}, R"("enemiesLevelController": { "angryOverMoves": 1.3 })");
    Play({{1, 0}});
    EXPECT_EQ(CountShown('!'), 2);
}

TEST_F(TurnTest, AKillCountsForTheFirstOpenTargetOnly) {
    Board({"F _ _ _", "H r r r"}, R"("levelTargetController": { "targetInfos": [
        { "extends": "Board/RobotTarget", "count": 2 }, { "extends": "Board/RobotTarget", "count": 5 }] })");
    Play({{1, 0}, {2, 0}, {3, 0}});
    const auto targets = GetLevel().GetLevelTargetController();
    EXPECT_EQ(targets->TargetInfos()[0]->CurrentKillsCount(), 2);
    EXPECT_EQ(targets->TargetInfos()[1]->CurrentKillsCount(), 1);
    EXPECT_FLOAT_EQ(targets->TargetProgress(), 3.f / 7);
}

TEST_F(TurnTest, OnlyTheFirstLootCapThatFitsDecides) {
    Board({"F", "H"}, R"("lootController": { "lootSpawnLimitInfo": [
        { "types": ["Health"], "limit": 1 }, { "types": ["Health", "Coin"], "limit": 3 }] })");
    std::string answers;
    for (const char* kind : {"Loot/Heart", "Loot/Heart", "Loot/Coin", "Loot/Coin", "Loot/Coin", "Loot/Bricks", "Robot"})
        answers +=
            GetLevel().LootController()->CanSpawnLoot(Load<Character>(std::string("Characters/") + kind)) ? 'y' : 'n';
    EXPECT_EQ(answers, "ynyynyn");
}

class LootLandingTest : public TurnTest {
protected:
    /// The bottom row's second cell is the only one that loot can land on.
    void BoardWithOneCell(const std::string& token) {
        Board({"F+- _", "H+- " + token}, R"("gridController": { "levelCreateData": { "everywhere": "." } })");
    }

    Task DropCoin() {
        const auto coin = Load<Character>("Characters/Loot/Coin");
        return GetLevel().LootController()->TryLandOnTile(
            GetLevel().GetSpawnerController()->SpawnCharacterAtTile(coin, Hero().WorldPosition()), true);
    }
};

TEST_F(LootLandingTest, OfTwoPiecesForOneCellOneLandsAndTheOtherIsRemoved) {
    BoardWithOneCell("r");
    const Task both = WhenAll(DropCoin(), DropCoin());
    RunUntil([&] { return both.IsDone(); });
    WaitForTurn();
    EXPECT_THAT(Shown(), ElementsAre("F _", "H o"));
}

TEST_F(LootLandingTest, APieceThatCannotClearACellGivesUp) {
    BoardWithOneCell("r99");
    const Task drop = DropCoin();
    RunUntil([&] { return drop.IsDone(); }, 60);
    WaitForTurn();
    EXPECT_EQ(CountShown('o'), 0);
}

TEST_F(TurnTest, ALongChainEarnsLoot) {
    Board({"F _ _ _ _", "H+- r+- r+- r+- g"}, R"("gridController": { "levelCreateData": { "everywhere": "." } },
        "lootController": { "settings": { "infos": [{ "targetsCount": 2, "lootPrefab": "Characters/Loot/Coin" }] } })");
    Play({{1, 0}});
    EXPECT_EQ(CountShown('o'), 0);
    Play({{2, 0}, {3, 0}});
    EXPECT_EQ(Shown().back(), ". . . H o");
}

} // namespace
} // namespace game
