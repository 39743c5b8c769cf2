/*
 * Checks which tiles a finger dragged across the board selects, how the characters left out react,
 * and how characters and exits larger than one cell hold the grid. A test draws its board as text,
 * moves the finger through some cells and compares the chain that comes out. Coordinates count
 * from the bottom left, so the last row drawn is y = 0. The finger stays down from one drag to the
 * next, so an expected chain can begin with cells from an earlier call.
 */
#include "engine/physics/collider_2d.h"
#include "engine/render/drawable.h"
#include "engine/tween/tween_state.h"
#include "support/board_test.h"

namespace game {
namespace {

using Cells = std::vector<Vector2Int>;

class ChainTest : public BoardTest {
protected:
    /// Moves the finger through the cells, and gives the chain that results.
    Cells Draw(const Cells& cells) {
        Drag(cells);
        Cells chain;
        for (const ChainLink& link : Grid().SelectedTiles())
            chain.push_back(link.Coords);
        return chain;
    }
};

// clang-format off: the boards are drawn row by row
TEST_F(ChainTest, AChainStartsBesideTheHeroAndKeepsItsColour) {
    ASSERT_TRUE(Board({"r . b r",
                       "b r b r",
                       "H b # ."}));

    // (2, 1) is two columns from the hero and (1, 2) is two rows up, so neither can begin a chain.
    EXPECT_EQ(Draw({{2, 1}, {1, 2}}), Cells{});
    // (1, 1) touches the hero at a corner, which is enough. After it, (2, 1) has the wrong colour,
    // and (3, 1) is red but two columns away.
    EXPECT_EQ(Draw({{1, 1}, {2, 1}, {2, 0}, {3, 1}}), (Cells{{1, 1}}));
    // An empty cell can be crossed, and does not free the colour.
    EXPECT_EQ(Draw({{1, 2}, {2, 2}, {0, 2}}), (Cells{{1, 1}, {1, 2}, {0, 2}}));
}

TEST_F(ChainTest, ArmourNeedsEnoughKillsBeforeItAndSpendsThem) {
    ASSERT_TRUE(Board({"r r2 r1",
                       "r r  . ",
                       "H .  . "}));

    // r2 asks for two robots before it and has one here, so it is refused.
    EXPECT_EQ(Draw({{0, 1}, {1, 2}}), (Cells{{0, 1}}));
    // With (1, 1) there are two, which r2 uses up, so too little is left for r1.
    EXPECT_EQ(Draw({{1, 1}, {1, 2}, {2, 2}}), (Cells{{0, 1}, {1, 1}, {1, 2}}));
}

TEST_F(ChainTest, AColourChangerLetsTheChainTakeOneOtherColour) {
    ASSERT_TRUE(Board({"r * b g",
                       "H . . b"}));

    // Past the changer the chain is blue: green at (3, 1) is refused, and (3, 0) joins from (2, 1)
    // across the corner.
    EXPECT_EQ(Draw({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 0}}), (Cells{{0, 1}, {1, 1}, {2, 1}, {3, 0}}));
}

TEST_F(ChainTest, GoingBackCutsTheChain) {
    ASSERT_TRUE(Board({"r . r r",
                       "H . . ."}));
    const Cells whole{{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    ASSERT_EQ(Draw(whole), whole);

    // An empty cell takes the chain back only from beside it, and the hero only a chain of one.
    EXPECT_EQ(Draw({{3, 1}, {1, 1}, {0, 0}}), whole);
    EXPECT_EQ(Draw({{2, 1}, {1, 1}}), (Cells{{0, 1}, {1, 1}}));
    EXPECT_FALSE(At({2, 1})->IsSelected());
    // The chain grows again to (3, 1), then the finger lands three columns back. A robot in the
    // chain cuts it without being beside its end.
    EXPECT_EQ(Draw({{2, 1}, {3, 1}, {0, 1}}), (Cells{{0, 1}}));
    EXPECT_EQ(Draw({{0, 0}}), Cells{});
    EXPECT_FALSE(At({0, 1})->IsSelected());
    Lift();
    EXPECT_EQ(TheLevel().Moves(), 0);
}

TEST_F(ChainTest, ACharacterLeftOutDimsOnceAsTheChainGrowsAndShrinks) {
    ASSERT_TRUE(Board({"r r b",
                       "H r b"}));
    const Ref<SortingGroup> figure = At({2, 0})->GetComponentInChildren<SortingGroup>();
    ASSERT_TRUE(figure);
    const auto fades = [&] { return Service<TweenRunner>().Find(figure).size(); };
    const auto phase = [&] { return std::as_const(*figure).GetMaterial().fillPhase; };

    // Blue cannot follow red, so the figure starts to fade. The tween is counted before time runs,
    // and half a second is enough to end it.
    Drag({{1, 0}});
    EXPECT_EQ(fades(), 1u);
    Run(0.5f);
    EXPECT_EQ(fades(), 0u);
    const float dimmed = phase();
    EXPECT_GT(dimmed, 0);
    // Each step asks every character again; one that is dimmed already stays as it is.
    Drag({{1, 1}, {1, 0}});
    EXPECT_EQ(fades(), 0u);
    EXPECT_EQ(phase(), dimmed);
    // Touching the hero undoes the chain of one, so the figure fades back.
    Drag({{0, 0}});
    EXPECT_EQ(fades(), 1u);
    Run(0.5f);
    EXPECT_EQ(phase(), 0);
}

TEST_F(ChainTest, TheExitOpensWithTheTargetAndEndsAChain) {
    ASSERT_TRUE(Board({"F r", "H r"}, {.Level = R"("levelTargetController": {
        "targetInfos": [{"type": "Basic", "count": 1, "sprite": "Art/Loot/coin"}]})"}));

    // The target wants one robot, so the exit is shut although it touches the hero. The move to
    // (1, 0) meets the target.
    EXPECT_EQ(Draw({{0, 1}}), Cells{});
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(Draw({{0, 1}, {1, 1}, {0, 0}}), (Cells{{0, 1}}));
}

TEST_F(ChainTest, ALargeCharacterAndALargeExitHoldAllTheirCells) {
    AddContent("Big.prefab", R"({"extends": "Characters/Obstacle", "Character": {"editorSize": [2, 2]}})");
    AddContent("Wide.prefab", R"({"extends": "Board/FinishCell", "Tile": {"editorSize": [3, 1]},
                                  "CircleCollider2D#2": {"offset": [-1, 0]}, "CircleCollider2D#3": {"offset": [1, 0]}})");
    ASSERT_TRUE(Board({". F .", ". . .", "H B ."},
                      {.Legend = R"("B": {"places": "Big"})",
                       .Level = R"("gridController": {"levelCreateData": {"finishTilePrefab": "Wide"}})"}));

    EXPECT_THAT(Picture(), testing::ElementsAre("F F F", ". X X", "H X X"));
    // A covered cell leads to the character, whose own coordinates are its bottom left cell. Its
    // position is the middle of the footprint: columns 1 and 2 give 1.5, rows 0 and 1 give 0.5.
    EXPECT_EQ(At({2, 1})->Coords(), Vector2Int(1, 0));
    EXPECT_LT(glm::distance(At({2, 1})->WorldPosition(), Vector3(1.5f, 0.5f, 0)), 0.01f);
    // The exit is one tile with a collider for each outer cell, so the collider that was hit tells
    // which cell is meant.
    Ref<Collider2D> right = ColliderAtPoint({2, 2});
    ASSERT_EQ(right->GetComponent<Tile>(), Grid().FinishTile());
    EXPECT_EQ(Grid().FinishTile()->GetTileCoords(right), Vector2Int(2, 2));
}

// clang-format on

} // namespace
} // namespace game
