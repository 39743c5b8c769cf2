/*
 * Runs one warning and one attack for each of many enemy kinds and compares the marks, the final
 * board and the hero's health with what the case draws. Every case is a DrawnCase value that goes
 * through the same test body, so a new situation needs a new entry and no new code. The three
 * suites group the cases into enemies that step or strike close by, those that dash in a line, and
 * those that blast.
 */
#include "enemy_test.h"

namespace game {
namespace {

/// One enemy that warns and then attacks once, on a drawn board.
struct DrawnCase {
    // Joined to Kind to form the test's name, so it may hold no spaces or punctuation, and the
    // pair must be unique within its suite.
    std::string Name;
    std::string Kind;
    std::vector<std::string> Before;
    // Must agree with the place of the `E` in Before, counted from the bottom left: in {". H .",
    // ". . E"} it is {2, 0}.
    Vector2Int Enemy;
    // Compared without sorting, so list the cells from the bottom row up and from left to right.
    // The exit is left out even where it is struck.
    std::vector<Vector2Int> Marks;
    // The enemy is drawn as `E` in Before but comes back as `S`, or as `B` for the boss, and a `#`
    // comes back as a plain `.`.
    std::vector<std::string> After;
    // Five is an unhurt hero; a case in which it is hit once gives 4.
    int HeroHealth = 5;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of DrawnCase; without
// it a failure would print the parameter as raw bytes.
void PrintTo(const DrawnCase& drawn, std::ostream* out) {
    *out << drawn.Kind << " " << drawn.Name;
}

class KindsOnBoardsTest : public EnemyTest, public testing::WithParamInterface<DrawnCase> {};

TEST_P(KindsOnBoardsTest, MarksHitsAndEndsWhereDrawn) {
    const DrawnCase& drawn = GetParam();
    ASSERT_TRUE(BoardOf(drawn.Kind, drawn.Before));
    Warn(drawn.Enemy);
    EXPECT_EQ(Marked(), drawn.Marks);
    ASSERT_TRUE(Act(drawn.Enemy));
    Run(1);
    EXPECT_EQ(Picture(), drawn.After);
    EXPECT_EQ(HealthOf(Hero()), drawn.HeroHealth);
    EXPECT_EQ(Marked(), Cells{});
    // The picture shows only which cell holds whom, so this also checks that each occupant knows
    // its cell and is drawn there.
    for (const auto& [coords, tile] : Grid().Tiles())
        if (!tile->IsEmpty())
            EXPECT_TRUE(tile->TileCharacter()->Coords() == coords && IsDrawnOnItsCell(coords))
                << coords.x << "," << coords.y;
}

// clang-format off

INSTANTIATE_TEST_SUITE_P(Followers, KindsOnBoardsTest, testing::Values(
    DrawnCase{"StrikesTheHeroDiagonally", "Hunter",
              {". H .",
               ". . E"}, {2, 0}, {{1, 0}, {1, 1}, {2, 1}},
              {". H .",
               ". . S"}, 4},
    DrawnCase{"TakesTheFirstOfTwoEqualCells", "Hunter",
              {". . . .",
               ". E # H",
               ". . . ."}, {1, 1}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
              {". . S .",
               ". . . H",
               ". . . ."}},
    DrawnCase{"StaysWhenBoxedIn", "Hunter",
              {"# # # .",
               "# E # H",
               "# # # ."}, {1, 1}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
              {". . . .",
               ". S . H",
               ". . . ."}},
    DrawnCase{"StrikesTheExitLikeAnyOtherButLeavesItUnmarked", "Hunter", {"H F E"}, {2, 0}, {}, {"H F S"}},
    DrawnCase{"BurntTakesNoCell", "Hunter", {"H . Z E0"}, {3, 0}, {{2, 0}}, {"H . . ."}},
    DrawnCase{"KillsARobotAndTakesItsCell", "Follower", {"H . r E"}, {3, 0}, {{2, 0}}, {"H . S ."}},
    DrawnCase{"BumpsTheHero", "Follower", {"H E"}, {1, 0}, {{0, 0}}, {"H S"}, 4},
    DrawnCase{"PassesAColourChanger", "Follower",
              {"H * E",
               ". . ."}, {2, 1}, {{1, 0}, {2, 0}, {1, 1}},
              {"H * .",
               ". S ."}},
    DrawnCase{"PassesAKey", "Follower",
              {"H K E",
               ". . ."}, {2, 1}, {{1, 0}, {2, 0}, {1, 1}},
              {"H K .",
               ". S ."}},
    DrawnCase{"PassesAnObstacle", "Follower",
              {"H X E",
               ". . ."}, {2, 1}, {{1, 0}, {2, 0}, {1, 1}},
              {"H X .",
               ". S ."}},
    DrawnCase{"PassesTheExit", "Follower",
              {"H F E",
               ". . ."}, {2, 1}, {{1, 0}, {2, 0}},
              {"H F .",
               ". S ."}},
    DrawnCase{"TradesPlacesWithLoot", "Swapper", {"H o E"}, {2, 0}, {{1, 0}}, {"H S o"}},
    DrawnCase{"WalksIntoAFreeCell", "Swapper", {"H . E"}, {2, 0}, {{1, 0}}, {"H S ."}}),
    [](const auto& info) { return info.param.Kind + info.param.Name; });

// The marks show the dash as planned, which can be longer than the dash itself: from {4, 0} the
// Dasher marks {3, 0}, {2, 0} and {1, 0}, yet loot on {2, 0} stops it at {3, 0}. A hole ends the
// marks early, and a boxed-in dasher marks nothing but must still finish its attack.
INSTANTIATE_TEST_SUITE_P(Dashers, KindsOnBoardsTest, testing::Values(
    DrawnCase{"OvershootsAtTheEdge", "Dasher",
              {"_ _ . H",
               "E . . _"}, {0, 0}, {{1, 0}, {2, 0}},
              {"_ _ . H",
               ". . S _"}},
    DrawnCase{"RestsWhenBoxedIn", "Dasher",
              {"# H",
               "E #"}, {0, 0}, {},
              {". H",
               "S ."}},
    DrawnCase{"BurntOnAFireTakesNoCell", "Dasher", {"H . Z E0"}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}, {"H . . ."}},
    DrawnCase{"StopsAtLootThatCannotHop", "Dasher", {"H . o . E"}, {4, 0}, {{1, 0}, {2, 0}, {3, 0}},
              {"H . o S ."}},
    DrawnCase{"BossIsStoppedByAKeyWithoutHittingIt", "DashBoss", {"H K . E"}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}},
              {"H K B ."}},
    DrawnCase{"BossHitsAColourChanger", "DashBoss", {"H * . E"}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}},
              {"H B . ."}, 4},
    DrawnCase{"BossRestsWhenBoxedIn", "DashBoss",
              {"# # H",
               "E # ."}, {0, 0}, {},
              {". . H",
               "B . ."}}),
    [](const auto& info) { return info.param.Kind + info.param.Name; });

// A line passes through robots but not over a hole: from {2, 0} it hits {1, 0} and the hero on {0,
// 0} on one side and {3, 0} on the other, while the robot beyond the hole on {4, 0} survives. The
// LineBomb is gone afterwards, whereas the Radius enemy stays on its cell.
INSTANTIATE_TEST_SUITE_P(Blasts, KindsOnBoardsTest, testing::Values(
    DrawnCase{"HitsItsLinesUpToAHole", "LineBomb", {"H r E g _ b"}, {2, 0}, {{0, 0}, {1, 0}, {3, 0}},
              {"H . . . _ b"}, 4},
    DrawnCase{"InACornerHitsItsRowAndColumn", "LineBomb",
              {"H . .",
               "r . .",
               "E g r"}, {0, 0}, {{1, 0}, {2, 0}, {0, 1}, {0, 2}},
              {"H . .",
               ". . .",
               ". . ."}, 4},
    DrawnCase{"HitsTheEightAround", "Radius",
              {"r g b .",
               "y E H .",
               "r . g ."}, {1, 1}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
              {". . . .",
               ". S H .",
               ". . . ."}, 4}),
    [](const auto& info) { return info.param.Kind + info.param.Name; });

// clang-format on

} // namespace
} // namespace game
