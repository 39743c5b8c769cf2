/*
 * Plays out the attacks of a jumper and of its boss on small drawn boards and compares the outcome
 * with pictures. A typical test builds its board with JumpersBoard(), lets the enemy mark its
 * cells with Warn(), carries out the attack with Act(), and then reads Picture(), Marked() or
 * TrailOf(). Cells are {column, row} counted from the bottom left, so the last string of a drawn
 * board is row 0. An enemy that may move or die is followed through a Ref taken before the attack,
 * because its old cell no longer leads to it.
 */
#include "enemy_test.h"
#include "engine/animation/animator.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/tiles/damage_addon.h"
#include "game/board/tiles/tile_addon.h"
#include "game/enemies/attack_helpers.h"

namespace game {
namespace {

// Offsets from the target, pasted as JSON into `tiles`. The target is struck as well without being
// listed: around {0, 1} the cross gives {1, 1}, {0, 0} and two cells off a two-row board, which
// makes three marks with the target.
constexpr std::string_view Cross = "[1, 0], [-1, 0], [0, 1], [0, -1]";

class JumpersTest : public EnemyTest {
protected:
    /// J is a jumper whose only state hits `pattern` around its target, B the jumper boss as a level places it and A
    /// one placed to attack at the start, W a boss with one life and no armour, Z a fire and R a robot that always
    /// drops a coin.
    bool JumpersBoard(Rows rows, std::string_view pattern = Cross, std::string_view jumperFields = "",
                      bool refills = false) {
        // This text goes through fmt, so its literal braces are doubled, unlike those of the two
        // prefabs below. The first placeholder takes `jumperFields`, which stands right before
        // another key, so a non-empty value must end with a comma.
        AddContent("Tests/Jumper.prefab",
                   fmt::format(R"({{"extends": "Characters/Jumper", "Character": {{"implementation": {{
                       "attackController": {{"implementations": [{{"extends": "Characters/Base/Threat",
                           "class": "JumperEnemy", {} "damageTilesInfos": [{{"tiles": [{}]}}]}}]}}}}}}}})",
                               jumperFields, pattern));
        AddContent("Tests/FrailBoss.prefab", R"({"extends": "Characters/JumperBoss", "Character": {"implementation": {
                       "states": [{"selectCounter": 0, "point": "@Info/Armour"}]}}})");
        AddContent("Tests/Rich.prefab", R"({"extends": "Characters/Robot", "Character": {"implementation": {
                       "lootController": {"randomData": [{"character": "Characters/Loot/Coin", "chance": 1}]}}}})");
        return Board(
            std::move(rows),
            {.Refills = refills, .Legend = R"("J": {"places": "Tests/Jumper"}, "B": {"places": "Characters/JumperBoss"},
                                   "A": {"places": "Characters/JumperBoss", "setup": {"shouldAttackAtStart": true}},
                                   "W": {"places": "Tests/FrailBoss"}, "Z": {"places": "Characters/Fire"},
                                   "R": {"places": "Tests/Rich"})"});
    }

    // Orders by row and then by column, so {2, 0} comes before {0, 1}. Lists can then be compared
    // whatever order the grid or the marks came in.
    static Cells Sorted(Cells cells) {
        std::ranges::sort(cells, [](Vector2Int a, Vector2Int b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
        return cells;
    }
    /// The cells on which `owner` has left something, from the bottom row up.
    static Cells TrailOf(const Ref<Character>& owner) {
        Cells cells;
        // A cell is listed once even if it carries several addons of the same owner.
        for (const auto& [coords, tile] : Grid().Tiles())
            if (std::ranges::any_of(tile->Addons(), [&](const auto& addon) { return addon->Owner() == owner; }))
                cells.push_back(coords);
        return Sorted(cells);
    }
    /// Every occupant stands where its cell says, is alive, and is drawn there; no living enemy is left without a cell.
    static bool IsInOrder() {
        // From the enemies to the cells: this finds a living enemy whose cell is empty or was
        // given to somebody else. Dead ones may still be in the list and are passed over.
        for (const auto& enemy : TheLevel().EnemiesLevelController()->Enemies()) {
            const Ref<Character> character = enemy->GetCharacter();
            if (character->IsAlive() && Cell(character->Coords())->TileCharacter() != character)
                return false;
        }
        // From the cells to their occupants: this finds a dead character still holding a cell, one
        // that remembers other coordinates, and one drawn more than 0.01 from its tile. The final
        // tile is exempt.
        for (const auto& [coords, tile] : Grid().Tiles()) {
            const Ref<Character> occupant = tile->TileCharacter();
            if (!occupant || tile->IsFinalTile())
                continue;
            if (!occupant->IsAlive() || occupant->Coords() != coords ||
                glm::length(Vector2(occupant->WorldPosition() - tile->Root()->Position())) > 0.01f)
                return false;
        }
        return true;
    }
    /// Beside the hero is a robot that survives twenty hits.
    void ExpectTwentyJumps(Rows board, Vector2Int jumper, const Rows& after) {
        // The empty pattern leaves just the target to be struck, so each jump costs the robot one.
        // A failed ASSERT leaves this helper but not the calling test, so a caller should do
        // nothing after it that relies on the board.
        ASSERT_TRUE(JumpersBoard(std::move(board), "", R"("spawnOnAttackCharacter": "Characters/Crate",)"));
        Warn(jumper);
        ASSERT_TRUE(Act(jumper));
        EXPECT_EQ(Picture(), after);
        // Twenty hits take the robot from 25 to 5; one more on the way home would leave 4.
        EXPECT_EQ(At({1, 0})->MinimalSize(), 5) << "it did not hit on the way home";
        EXPECT_TRUE(IsInOrder());
    }
    static bool FacesLeft(const Ref<Character>& character) {
        return character->GetComponentInChildren<Animator>()->GetBool("LeftDirection");
    }
};

// clang-format off

TEST_F(JumpersTest, JumperMarksItsPatternHitsItAndLandsOnTheTarget) {
    ASSERT_TRUE(JumpersBoard({"r . . . J",
                         "H . . . ."}));
    Warn({4, 1});
    EXPECT_EQ(Sorted(Marked()), (Cells{{0, 0}, {0, 1}, {1, 1}})) << "neither the exit nor a cell off the board";
    ASSERT_TRUE(Act({4, 1}));
    EXPECT_EQ(Picture(), (Rows{"S . . . .",
                               "H . . . ."}));
    // The hero stands on {0, 0}, the arm of the cross below the target, and so loses one of its
    // five.
    EXPECT_EQ(HealthOf(Hero()), 4);
    EXPECT_TRUE(Marked().empty());
    EXPECT_TRUE(IsInOrder());

    // Nobody is left to come down on, and no loot could land anywhere.
    EXPECT_TRUE(StateAt({0, 1}).GetAttackTilesCoords().empty());
    ASSERT_TRUE(Act({0, 1}));
    EXPECT_EQ(Picture(), (Rows{"S . . . .",
                               "H . . . ."}));
    EXPECT_EQ(HealthOf(Hero()), 4);
}

TEST_F(JumpersTest, JumperJumpsOnFromASurvivorUntilOneFalls) {
    ASSERT_TRUE(JumpersBoard({"H r9 . g . J"}, ""));
    Warn({5, 0});
    ASSERT_TRUE(Act({5, 0}));
    EXPECT_EQ(Picture(), Rows{"H r . S . ."});
    // How often the strong robot was hit on the way is left open, so the check is just that it
    // survived. Only a target that dies frees its cell, which is why the jumper ends on {3, 0}.
    EXPECT_GT(At({1, 0})->MinimalSize(), 0);
    EXPECT_TRUE(IsInOrder());
}

// It leaves a crate on the cell that it first jumps from, which keeps it.
TEST_F(JumpersTest, AfterTwentyJumpsTheJumperComesDownOnAFreeCell) {
    // The crate holds {3, 0} and the robot {1, 0}, so {2, 0} is the one cell left to land on.
    ExpectTwentyJumps({"H r25 . J"}, {3, 0}, {"H r S X"});
}

TEST_F(JumpersTest, AfterTwentyJumpsOnAFullBoardTheJumperBreaksWhatTookItsCell) {
    // With no gap on the board, the crate on {2, 0} leaves no free cell, so it has to go and the
    // jumper ends where it began.
    ExpectTwentyJumps({"H r25 J"}, {2, 0}, {"H r S"});
}

TEST_F(JumpersTest, JumperLeavesOneFireBehindHoweverOftenItJumpsOn) {
    ASSERT_TRUE(JumpersBoard({"H r25 . J"}, "", R"("spawnOnAttackTileAddon": "Board/Addons/Fire",)"));
    Warn({3, 0});
    ASSERT_TRUE(Act({3, 0}));
    // Unlike a crate, an addon does not occupy its cell: the jumper returns to {3, 0} on top of
    // the fire, and {2, 0} stays empty.
    EXPECT_EQ(Picture(), Rows{"H r . S"});
    EXPECT_EQ(std::ranges::count_if(Cell({3, 0})->Addons(), [](const auto& addon) {
                  return std::dynamic_pointer_cast<DamageAddon>(addon) != nullptr;
              }),
              1);
}

TEST_F(JumpersTest, JumperThatBurnsOnItsTargetTakesNoCell) {
    ASSERT_TRUE(JumpersBoard({"H Z . J"}));
    // At size 0 the jumper cannot survive the fire that it comes down on.
    At({3, 0})->SetMinimalSize(0);
    const Ref<Character> jumper = At({3, 0});
    Warn({3, 0});
    ASSERT_TRUE(Act({3, 0}));
    EXPECT_FALSE(jumper->IsAlive());
    EXPECT_EQ(Picture(), Rows{"H . . ."});
    EXPECT_TRUE(Marked().empty());
    EXPECT_TRUE(IsInOrder());
}

TEST_F(JumpersTest, JumperDoesNotLandOnLootThatItsHitDropped) {
    ASSERT_TRUE(JumpersBoard({"H R J+-"}, "", "", true));
    Warn({2, 0});
    ASSERT_TRUE(Act({2, 0}));
    // The robot dies, but its coin now holds {1, 0}, so a killed target does not by itself mean a
    // free cell.
    EXPECT_EQ(Picture(), Rows{"H o S"}) << "it has nowhere else to go, and goes home";
    EXPECT_TRUE(IsInOrder());
}

TEST_F(JumpersTest, AJumperFromThePoolChoosesItsTargetAfresh) {
    ASSERT_TRUE(JumpersBoard({"H r . g ."}));
    const auto spawnJumper = [] {
        // Spawning is given a position and no cell, so the cell is told of its occupant
        // separately.
        const Ref<Character> jumper = TheLevel().GetSpawnerController()->SpawnCharacterAtTile(
            Load<Character>("Tests/Jumper"), Cell({4, 0})->Root()->Position());
        Cell({4, 0})->SetCharacter(jumper);
        return jumper;
    };
    const Ref<Character> first = spawnJumper();
    // The first listed cell is read as the target, and it must hold a robot, since the next line
    // kills whoever stands there.
    const Vector2Int target = StateAt({4, 0}).GetAttackTilesCoords().front();
    At(target)->GetHealthController().Kill(DamageInfo::Default());
    TheLevel().GetSpawnerController()->DestroyCharacter(first);
    Run(1);
    // Getting the same object back proves that it was reused. Without that, the check below would
    // pass for any new jumper and say nothing about a target left over from its earlier life.
    ASSERT_EQ(spawnJumper(), first);
    EXPECT_NE(StateAt({4, 0}).GetAttackTilesCoords().front(), target);
}

// A jumper that has shown where it comes down keeps that cell when its first choice falls due a frame later.
TEST_F(JumpersTest, ANewJumperKeepsTheTargetThatItShowedAtOnce) {
    ASSERT_TRUE(JumpersBoard({"H r g b y . . . ."}));
    // With several robots to choose from, a second choice could match the first by chance; four
    // jumpers in a row make that unlikely.
    for (int column = 5; column < 9; ++column) {
        const Ref<Character> jumper = TheLevel().GetSpawnerController()->SpawnCharacterAtTile(
            Load<Character>("Tests/Jumper"), Cell({column, 0})->Root()->Position());
        Cell({column, 0})->SetCharacter(jumper);
        const Vector2Int target = StateAt({column, 0}).GetAttackTilesCoords().front();
        Run(0.2f);
        EXPECT_EQ(StateAt({column, 0}).GetAttackTilesCoords().front(), target);
    }
}

TEST_F(JumpersTest, BossPlacedToAttackAtTheStartLeapsBeforeTheFirstTurn) {
    ASSERT_TRUE(JumpersBoard({"H . . . . .",
                         ". . . . . .",
                         ". . r . . A"}));
    // There is no Warn() or Act() here: the leap from {5, 0} onto the robot at {2, 0} has already
    // happened when the board is ready.
    EXPECT_EQ(Picture(), (Rows{"H . . . . .",
                               ". . . . . .",
                               ". . B . . ."}));
    EXPECT_TRUE(IsInOrder());
}

TEST_F(JumpersTest, BossStrikesTheMarkedSquareAndLeavesGooAroundWhereItLands) {
    ASSERT_TRUE(JumpersBoard({"H . . . . .",
                         ". . ~ . . .",
                         ". . r . . .",
                         ". K . . . B"}));
    const Ref<Character> boss = At({5, 0});
    EXPECT_EQ(HealthOf(*boss), 3);
    EXPECT_EQ(boss->MinimalSize(), 2);
    Warn({5, 0});
    EXPECT_TRUE(FacesLeft(boss));
    // Compared unsorted, so the order counts: column by column, each from the bottom up, over the
    // square around the robot at {2, 1}.
    EXPECT_EQ(StateAt({5, 0}).GetAttackTilesCoords(),
              (Cells{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}}));
    EXPECT_EQ(Marked().size(), 9U);

    ASSERT_TRUE(Act({5, 0}));
    EXPECT_EQ(Picture(), (Rows{"H . . . . .",
                               ". . . . . .",
                               ". . B . . .",
                               ". K . . . ."}));
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(HealthOf(Hero()), 5);
    EXPECT_EQ(HealthOf(*At({1, 0})), 1) << "the key is not struck";
    // Seven of the nine cells: the square without {2, 1}, where the boss stands, and {2, 2}, the
    // water. The key's cell gets goo too.
    EXPECT_EQ(TrailOf(boss), (Cells{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {3, 2}}))
        << "nothing on the cell that it took, nor on the water";
    EXPECT_TRUE(IsInOrder());

    // It comes down on its own goo, and takes that up.
    const Ref<Character> robot = TheLevel().GetSpawnerController()->SpawnCharacterAtTile(
        Load<Character>("Characters/Robot"), Cell({3, 1})->Root()->Position());
    // The cell and the character each hold their own side of the placement, so both are set.
    Cell({3, 1})->SetTileCharacter(robot);
    robot->SetCoords({3, 1});
    Warn({2, 1});
    EXPECT_FALSE(FacesLeft(boss));
    ASSERT_TRUE(Act({2, 1}));
    EXPECT_EQ(At({3, 1}), boss);
    // Six of the seven old cells remain, as {3, 1} is now under the boss, and {4, 0}, {2, 1}, {4,
    // 1} and {4, 2} are new. Cells in both squares are listed once.
    EXPECT_EQ(TrailOf(boss), (Cells{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 1}, {2, 1}, {4, 1}, {1, 2}, {3, 2}, {4, 2}}));
    EXPECT_TRUE(IsInOrder());
}

TEST_F(JumpersTest, BossLeapsOnFromASurvivorAndGoesHomeAtTheBound) {
    ASSERT_TRUE(JumpersBoard({"H . . . . .",
                         ". . . . . .",
                         ". r25 . . . B"}));
    const Ref<Character> boss = At({5, 0});
    Warn({5, 0});
    ASSERT_TRUE(Act({5, 0}));
    EXPECT_EQ(Picture(), (Rows{"H . . . . .",
                               ". . . . . .",
                               ". r . . . B"}));
    EXPECT_EQ(At({1, 0})->MinimalSize(), 5);
    // The neighbours of the robot at {1, 0} that lie on the board. The robot's own cell gets none,
    // and neither do the cells around the boss's home.
    EXPECT_EQ(TrailOf(boss), (Cells{{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
    EXPECT_TRUE(Marked().empty());
    EXPECT_TRUE(IsInOrder());
}

TEST_F(JumpersTest, BossWithNowhereToGoStaysPut) {
    ASSERT_TRUE(JumpersBoard({"H . . B"}));
    Warn({3, 0});
    // The hero alone is no target for the leap, so nothing is marked.
    EXPECT_TRUE(Marked().empty());
    ASSERT_TRUE(Act({3, 0}));
    EXPECT_EQ(Picture(), Rows{"H . . B"});
    EXPECT_TRUE(TrailOf(At({3, 0})).empty());
    EXPECT_TRUE(IsInOrder());
}

TEST_F(JumpersTest, AfterAnItemTheBossKeepsTheSquareThatItMarked) {
    ASSERT_TRUE(JumpersBoard({". . . . . . H",
                         ". r . . . g .",
                         ". . . B . . ."}));
    Warn({3, 0});
    const Cells marked = Sorted(Marked());
    ASSERT_EQ(marked.size(), 9U);
    TheLevel().SetLastActionIsInventory(true);
    // Two robots are within reach, so a fresh choice could repeat the old one by luck; ten rounds
    // make that unlikely.
    for (int turn = 0; turn < 10; ++turn) {
        StateAt({3, 0}).PreAttack();
        // In a full square sorted by rows, index 4 is the centre: around {1, 1} the list starts
        // {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}.
        ASSERT_EQ(Sorted(StateAt({3, 0}).GetAttackTilesCoords()), Sorted(SquareAround(marked[4], 1)));
    }
    EXPECT_EQ(Sorted(Marked()), marked);
    ASSERT_TRUE(Act({3, 0}));
    EXPECT_TRUE(At(marked[4]) && At(marked[4])->GetCharacterType() == CharacterType::Boss);
}

TEST_F(JumpersTest, BossThatBurnsOnAStrikeStopsAndTakesNoCell) {
    // The strike reaches the fire on {0, 0} before the robot on {1, 0}, and one life is not enough
    // to get past it.
    ASSERT_TRUE(JumpersBoard({"H . . . .",
                         ". . . . .",
                         "Z r . . W"}));
    const Ref<Character> boss = At({4, 0});
    Warn({4, 0});
    ASSERT_TRUE(Act({4, 0}));
    EXPECT_FALSE(boss->IsAlive());
    EXPECT_EQ(Picture(), (Rows{"H . . . .",
                               ". . . . .",
                               ". r . . ."})) << "the robot after the fire is not struck";
    EXPECT_TRUE(TrailOf(boss).empty());
    EXPECT_TRUE(IsInOrder());
}

// clang-format on

} // namespace
} // namespace game
