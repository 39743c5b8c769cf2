/*
 * Sets single kinds of enemy on small boards and checks what one turn does to cells, marks and the
 * hero's health, which starts at 5. BoardOf puts the named enemy wherever E is written, and
 * Picture later shows it as S, B or X according to its kind. Warn lets an enemy choose and mark
 * its target and Act plays its attack; kinds that mark are warned first, because the attack uses
 * that choice. The last test puts thirteen kinds on one refilling board and checks that characters
 * and cells still agree.
 */
#include "enemy_test.h"
#include "game/board/grid/spawner_controller.h"

namespace game {
namespace {

using Rows = std::vector<std::string>;

using SpecialEnemiesTest = EnemyTest;

// clang-format off

TEST_F(SpecialEnemiesTest, HunterBitesItsWayToTheHero) {
    // Armour 2 costs three turns: two bites wear it down and the third kills the robot, after
    // which the hunter takes its cell.
    ASSERT_TRUE(BoardOf("Hunter", {"H . r2 E"}));
    ASSERT_TRUE(Act({3, 0}));
    EXPECT_EQ(Picture(), Rows{"H . r S"});
    EXPECT_TRUE(IsDrawnOnItsCell({3, 0}));
    for (int turn = 0; turn < 2; ++turn)
        ASSERT_TRUE(Act({3, 0}));
    ASSERT_EQ(Picture(), Rows{"H . S ."});
    // One turn brings it from 2 to 1, next to the hero, and the following bite takes his health
    // from 5 to 4.
    ASSERT_TRUE(Act({2, 0}));
    ASSERT_TRUE(Act({1, 0}));
    EXPECT_EQ(HealthOf(Hero()), 4);
}

TEST_F(SpecialEnemiesTest, HunterThatBurnsTakesNoCell) {
    ASSERT_TRUE(BoardOf("Hunter", {"H . Z E"}));
    // Without armour the fire on the way kills it at once.
    At({3, 0})->SetMinimalSize(0);
    ASSERT_TRUE(Act({3, 0}));
    EXPECT_EQ(Picture(), Rows{"H . . ."});
    // Asked of the cell itself: a hunter entered there after its death would keep the cell
    // occupied.
    EXPECT_FALSE(Cell({2, 0})->TileCharacter());
}

TEST_F(SpecialEnemiesTest, FollowerBumpsArmourKillsTheWeakAndBumpsTheHero) {
    ASSERT_TRUE(BoardOf("Follower", {"H r1 E"}));
    ASSERT_TRUE(Act({2, 0}));
    // A bump moves the body towards its target and back, so the drawn place is checked as well as
    // the cell.
    EXPECT_TRUE(IsDrawnOnItsCell({2, 0}));
    ASSERT_TRUE(Act({2, 0}));
    ASSERT_EQ(Picture(), Rows{"H S ."});
    ASSERT_TRUE(Act({1, 0}));
    EXPECT_EQ(HealthOf(Hero()), 4);
    EXPECT_TRUE(IsDrawnOnItsCell({1, 0}));
}

TEST_F(SpecialEnemiesTest, SwapperTradesPlacesAndStaysWhenBoxedIn) {
    ASSERT_TRUE(BoardOf("Swapper", {"H . r E X E X"}));
    ASSERT_TRUE(Act({3, 0}));
    // This one has X on both sides and nobody to trade with, so it keeps x = 5.
    ASSERT_TRUE(Act({5, 0}));
    EXPECT_EQ(Picture(), Rows{"H . S r X S X"});
    EXPECT_TRUE(IsDrawnOnItsCell({3, 0}));
}

// Loot can land on the cell that a follower walks to while it is on its way there.
class WalkIntoLootTest : public EnemyTest, public testing::WithParamInterface<const char*> {};

TEST_P(WalkIntoLootTest, LeavesTheLootWhereItLanded) {
    ASSERT_TRUE(BoardOf(GetParam(), {"H . E"}));
    const Ref<Character> walker = At({2, 0});
    const Task walk = EnemyAt({2, 0}).Attack();
    // Waits until the body is drawn more than 0.01 left of its cell: the walk has begun, but its
    // target is still free for the coin.
    ASSERT_TRUE(RunUntil([&] { return walker->WorldPosition().x < Cell({2, 0})->Root()->Position().x - 0.01f; }));
    const Ref<Character> coin = PutCoinOn({1, 0});
    ASSERT_TRUE(coin);
    ASSERT_TRUE(Finish(walk));
    ASSERT_TRUE(coin->IsAlive());
    EXPECT_EQ(Cell({1, 0})->TileCharacter(), coin);
    // The walker has to give up the taken cell and return, with its cell, coordinates and body in
    // agreement again.
    EXPECT_EQ(Cell({2, 0})->TileCharacter(), walker);
    EXPECT_TRUE(IsDrawnOnItsCell({2, 0}));
    ExpectEveryoneOnTheirCells();
}

INSTANTIATE_TEST_SUITE_P(Followers, WalkIntoLootTest, testing::Values("Follower", "Swapper"));

TEST_F(SpecialEnemiesTest, JumperJumpsUntilItsTargetDies) {
    ASSERT_TRUE(BoardOf("Jumper", {"H . . r2 . . E"}));
    Warn({6, 0});
    EXPECT_EQ(std::ranges::count(Marked(), Vector2Int(3, 0)), 1);
    // One turn holds as many jumps as it takes: r2 is worn down and killed, and the jumper stays
    // on its cell.
    ASSERT_TRUE(Act({6, 0}));
    EXPECT_EQ(Picture(), Rows{"H . . S . . ."});
    EXPECT_TRUE(IsDrawnOnItsCell({3, 0}));
    EXPECT_TRUE(Marked().empty());
    ASSERT_TRUE(Act({3, 0}));
    EXPECT_EQ(Picture(), Rows{"H . . S . . ."}) << "it has no target";
}

TEST_F(SpecialEnemiesTest, JumperGoesHomeAfterTwentyJumps) {
    ASSERT_TRUE(BoardOf("Jumper", {"H . . r25 . E"}));
    Warn({5, 0});
    ASSERT_TRUE(Act({5, 0}));
    ASSERT_EQ(Picture(), Rows{"H . . r . S"});
    // Twenty jumps take 25 down to 5; the robot lives, so the jumper returns to x = 5.
    EXPECT_EQ(At({3, 0})->MinimalSize(), 5);
}

TEST_F(SpecialEnemiesTest, DasherRunsThroughRobotsAndBumpsTheHero) {
    ASSERT_TRUE(BoardOf("Dasher", {"H r g E"}));
    Warn({3, 0});
    // The hero's own cell is marked too, as the run ends with a bump into him.
    EXPECT_EQ(Marked(), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    ASSERT_TRUE(Act({3, 0}));
    EXPECT_EQ(Picture(), Rows{"H S . ."});
    EXPECT_EQ(HealthOf(Hero()), 4);
    EXPECT_TRUE(IsDrawnOnItsCell({1, 0}));
}

TEST_F(SpecialEnemiesTest, DasherStopsAtAColourChangerAndRestsWhenBoxedIn) {
    ASSERT_TRUE(BoardOf("Dasher", {"H * . E # E"}));
    // The one at 3 runs to 2, where the changer stops it; the one at 5 has a wall on its left and
    // the board's edge on its right.
    for (int x : {3, 5}) {
        Warn({x, 0});
        ASSERT_TRUE(Act({x, 0}));
    }
    EXPECT_EQ(Picture(), Rows{"H * S . . S"});
}

TEST_F(SpecialEnemiesTest, DashBossLaysATrailAndNeverTurnsBack) {
    ASSERT_TRUE(BoardOf("DashBoss", {"H # . r E"}));
    Warn({4, 0});
    ASSERT_TRUE(Act({4, 0}));
    ASSERT_EQ(Picture(), Rows{"H . B . ."});
    EXPECT_TRUE(IsDrawnOnItsCell({2, 0}));
    // The trail covers the cells it left, 4 and 3, but not the one it stands on.
    EXPECT_TRUE(Cell({4, 0})->HasAttack() && Cell({3, 0})->HasAttack());
    EXPECT_FALSE(Cell({2, 0})->HasAttack());
    Warn({2, 0});
    // At x = 2 the wall bars the left and its own trail lies on the right, so no direction remains
    // to mark.
    EXPECT_TRUE(Marked().empty());
}

class BossLivesTest : public EnemyTest, public ::testing::WithParamInterface<const char*> {};

// The boss target counts lives down, so a boss that starts with more lives than its most would show no progress.
TEST_P(BossLivesTest, ABossStartsWithALifeForEachStage) {
    ASSERT_TRUE(BoardOf(GetParam(), {". . . . . . .", "H . . E . . .", ". . . . . . ."}));
    // Searched for by type, since a boss may fill several cells; whichever is found first holds
    // the same character.
    const auto boss = std::ranges::find_if(Grid().Tiles(), [](const auto& entry) {
        return entry.second->Holds(CharacterType::Boss);
    });
    ASSERT_NE(boss, Grid().Tiles().end());
    const auto& health = boss->second->TileCharacter()->GetHealthController();
    EXPECT_EQ(health.MaxHealth(), 3);
    EXPECT_EQ(health.HealthVitality()->CurrentValue(), 3.0F);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossLivesTest, ::testing::Values("DashBoss", "JumperBoss", "TankBoss"));

TEST_F(SpecialEnemiesTest, TrashCanSlidesUntilBlockedAndSurvivesHits) {
    ASSERT_TRUE(BoardOf("TrashCan", {"H E r g X"}));
    ASSERT_TRUE(Move({{1, 0}}));
    // The hero's step into x = 1 sets the can off; it clears the robots at 2 and 3 and stops
    // before X at 4.
    ASSERT_EQ(Picture(), Rows{". H . X X"});
    EXPECT_TRUE(IsDrawnOnItsCell({3, 0}));
    ASSERT_TRUE(Finish(At({3, 0})->TakeDamage(Hit(DamageType::Explosion))));
    EXPECT_TRUE(At({3, 0}));
}

TEST_F(SpecialEnemiesTest, BarrelRollsAndExplodesWhereItIsStopped) {
    ASSERT_TRUE(BoardOf("Barrel", {". . . g . b", "H E r . X ."}));
    ASSERT_TRUE(Move({{1, 0}}));
    // It rolls over r and is stopped at x = 3 by X. The blast takes g right above, while the hero
    // at 1 and b at 5 are two cells away and out of reach.
    EXPECT_EQ(Picture(), (Rows{". . . . . b", ". H . . X ."}));
    EXPECT_EQ(HealthOf(Hero()), 5);
}

TEST_F(SpecialEnemiesTest, BarrelCountsDownAndSetsOffItsNeighbourOnce) {
    ASSERT_TRUE(BoardOf("Barrel", {"H E E r g"}));
    for (int left = 4; left > 0; --left) {
        EXPECT_EQ(StateAt({1, 0}).GetTimeToAttack(), left);
        ASSERT_TRUE(Act({1, 0}));
    }
    // The fourth turn sets off the barrel at 1, which sets off the one at 2. That one reaches r at
    // 3 but not g at 4, and the hero loses a single life.
    EXPECT_EQ(Picture(), Rows{"H . . . g"});
    EXPECT_EQ(HealthOf(Hero()), 4);
}

TEST_F(SpecialEnemiesTest, BoxBombsCalmRobotsAndSparesTheHero) {
    ASSERT_TRUE(BoardOf("Box", {"E H r . . b!"}));
    ASSERT_TRUE(Finish(At({0, 0})->Kill(DamageInfo::Default())));
    // The plain robot dies, while the angry one, b!, is only calmed to b.
    EXPECT_EQ(Picture(), Rows{". H . . . b"});
    EXPECT_EQ(HealthOf(Hero()), 5);
}

TEST_F(SpecialEnemiesTest, RadiusHitsTheCellsAround) {
    ASSERT_TRUE(BoardOf("Radius", {"r . g b", "H E . y"}));
    Warn({1, 0});
    // On the bottom row, the cells around x = 1 are two beside it and three above, so the column
    // at x = 3 is spared.
    EXPECT_EQ(Marked().size(), 5u);
    ASSERT_TRUE(Act({1, 0}));
    EXPECT_EQ(Picture(), (Rows{". . . b", "H S . y"}));
    EXPECT_EQ(HealthOf(Hero()), 4);
}

TEST_F(SpecialEnemiesTest, GeneratorAngersOnlyRobotsAndFireBurnsTheHero) {
    ASSERT_TRUE(BoardOf("AngerGenerator", {"H Z . r x E"}));
    Warn({5, 0});
    ASSERT_TRUE(Act({5, 0}));
    EXPECT_TRUE(EnemyAt({3, 0}).IsAngry());
    EXPECT_FALSE(EnemyAt({4, 0}).IsAngry());
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(Picture(), Rows{". H . r X S"});
    EXPECT_EQ(HealthOf(Hero()), 4);
}

TEST_F(SpecialEnemiesTest, AllKindsShareABoardForSomeTurns) {
    std::string legend;
    // Letters are paired with the kinds below in order, from L for Hunter to A for Fire. A kind
    // added there needs a letter here, or the pointer runs past the end of the string.
    const char* symbol = "LMNOPQRSTUVWA";
    for (const char* kind : {"Hunter", "Follower", "Swapper", "Jumper", "Dasher", "DashBoss", "TrashCan", "Barrel", "Box",
                             "LineBomb", "Radius", "AngerGenerator", "Fire"})
        legend += fmt::format(R"({}"{}": {{"places": "Characters/{}"}})", legend.empty() ? "" : ",", *symbol++, kind);
    ASSERT_TRUE(Board({"L . M . N .", "O . P . Q .", "R . S . T .", "U . . V . W", ". . . . . A", ". . . . . .", ". H . . . ."},
                      {.Refills = true, .Legend = legend}));
    // Keeps the hero alive through five turns among these enemies, so that the level cannot end
    // early.
    Hero().GetHealthController().HealthVitality()->IsImmortal = true;
    for (int turn = 0; turn < 5; ++turn) {
        const Vector2Int at = Hero().Coords();
        // Takes the first neighbour, diagonals included, that is empty or holds a basic robot, so
        // the move is possible on whatever board the refills have made.
        const auto next = std::ranges::find_if(Grid().Tiles(), [at](const auto& entry) {
            const auto& [coords, tile] = entry;
            return std::abs(coords.x - at.x) <= 1 && std::abs(coords.y - at.y) <= 1 &&
                   (tile->IsEmpty() || tile->Holds(CharacterType::Basic));
        });
        ASSERT_NE(next, Grid().Tiles().end());
        ASSERT_TRUE(Move({next->first}));
        for (const auto& [coords, tile] : Grid().Tiles()) {
            if (!tile->IsEmpty() && !tile->IsFinalTile()) {
                // Holds for characters of one cell. One that spans several, like the tank, has a
                // single Coords for them and would fail here.
                EXPECT_EQ(tile->TileCharacter()->Coords(), coords);
            }
        }
    }
}

// clang-format on

} // namespace
} // namespace game
