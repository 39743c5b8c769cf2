/*
 * Checks what fills a board after a chain has cleared cells: robots that fall, new ones from the
 * spawner, scheduled specials, chests, loot and added layouts. Most tests draw a board whose
 * random refill is yellow, so a `y` in the picture is a robot that came in later. They then make a
 * move, wait for the next turn and compare the picture. The entry tests instead watch the board
 * while it fills, to catch the height at which a character is first shown.
 */
#include <set>

#include "framework/levels/common_levels_manager.h"
#include "game/board/grid/spawner_controller.h"
#include "support/board_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class RefillTest : public BoardTest {
protected:
    /// A board that is refilled with yellow robots only, and on which chains earn no loot.
    bool Refilled(std::vector<std::string> rows, std::string schedules = {}, std::string legend = {}) {
        DrawRefilled(std::move(rows), std::move(schedules), std::move(legend));
        return Boot() && WaitForTurn();
    }

    // Kept apart from the boot, so that a test can watch the opening itself and not just the board
    // it leaves. `schedules` holds further JSON fields of the spawner, and the comma before them
    // is written only if there are some.
    void DrawRefilled(std::vector<std::string> rows, std::string schedules = {}, std::string legend = {}) {
        std::string level = R"("spawnerController": {"basicColorRandomInfos": [{"color": "Yellow", "chance": 1}])" +
                            (schedules.empty() ? "" : ", " + schedules) + "}";
        Draw(std::move(rows), {.Refills = true, .Legend = std::move(legend), .Level = level});
    }

    static SpawnerController& Spawner() { return *TheLevel().GetSpawnerController(); }

    // Suits boards of one-cell characters: a large one reports its bottom left cell from whichever
    // cell it is asked, and would fail here.
    static void ExpectAllOnTheirCells() {
        for (const auto& [coords, tile] : Grid().Tiles()) {
            if (tile->IsEmpty() || tile->IsFinalTile())
                continue;
            EXPECT_EQ(At(coords)->Coords(), coords);
            EXPECT_LT(glm::distance(Vector2(At(coords)->WorldPosition()), Vector2(tile->Position())), 0.02f);
        }
    }

    /// Runs until the next turn, and keeps the greatest height, in rows above the board's top row, at which a shown
    /// character other than the hero was first seen: those on the cells, and those made since the level began. Only
    /// the first sighting counts, since that is where it came in; a key that hops over the board later is no entry.
    bool WatchEntriesUntilTurn(float* highest) {
        return RunUntil([this, highest] {
            if (!CommonLevelsManager::HasInstance() || !Level::Current() || !Grid().StartPlayerTile())
                return false;
            // The handler is added once for the fixture, although a test may watch twice; a second
            // one would list each newcomer twice.
            if (!std::exchange(_isWatching, true))
                Spawner().OnCharacterSpawned.Add([this](const Ref<Character>& made) {
                    // A pooled body comes back as a new character, which enters again.
                    _sighted.erase(made.Get());
                    _newcomers.push_back(made);
                });
            // Newcomers are looked at besides the tiles, so that one is seen even if no cell holds
            // it yet. Those made before the handler was added are found through the tiles.
            std::vector<Ref<Character>> seen = _newcomers;
            for (const auto& [coords, tile] : Grid().Tiles())
                if (!tile->IsEmpty() && !tile->IsFinalTile())
                    seen.push_back(tile->TileCharacter());
            // The insert stands last on purpose. A character that is still hidden fails an earlier
            // condition and is not marked, so its first sighting is taken when it is shown.
            for (const Ref<Character>& character : seen)
                if (character && character.Get() != &Hero() && character->GetSceneObject().IsActiveInHierarchy() &&
                    _sighted.insert(character.Get()).second)
                    *highest = std::max(*highest, RowsAboveTheTop(character->WorldPosition().y));
            return IsTurnReady();
        });
    }

    // Gives 0 at the height of the top row and 1 a full row above it. The final tile is left out,
    // as it may lie outside the rows drawn. The row height comes from the two lowest cells of
    // column 0, so the board needs at least two rows.
    static float RowsAboveTheTop(float y) {
        float top = -1e9f;
        for (const auto& [coords, tile] : Grid().Tiles())
            if (!tile->IsFinalTile())
                top = std::max(top, tile->Position().y);
        const float row = Cell({0, 1})->Position().y - Cell({0, 0})->Position().y;
        return (y - top) / row;
    }

private:
    bool _isWatching = false;
    std::vector<Ref<Character>> _newcomers;
    // These pointers are compared and not followed, so an entry may outlast its character.
    std::set<const Character*> _sighted;
};

// clang-format off: the boards are drawn row by row
TEST_F(RefillTest, RobotsFallPastObstaclesWallsAndTheHeroAndTheTopIsRefilled) {
    ASSERT_TRUE(Refilled({"g g g",
                          "b b b",
                          "# X r",
                          "H r r"}));

    // The hero ends on (2, 1). In the two left columns the blue robot drops past the wall or the
    // obstacle to the bottom row, green moves down one, and yellow fills the top. The right column
    // has no gap and stays.
    ASSERT_TRUE(Move({{1, 0}, {2, 1}}));
    EXPECT_THAT(Picture(), ElementsAre("y y g",
                                       "g g b",
                                       ". X H",
                                       "b b r"));
    // The hero steps down to (2, 0), and the cell it leaves is filled from above, so the right
    // column gets its first yellow.
    ASSERT_TRUE(Move({{2, 0}}));
    EXPECT_THAT(Picture(), ElementsAre("y y y",
                                       "g g g",
                                       ". X b",
                                       "b b H"));
    ExpectAllOnTheirCells();
}

TEST_F(RefillTest, NewRobotsEnterAtTheTopOfTheirColumnOneAboveAnother) {
    ASSERT_TRUE(Refilled({"g r r",
                          "g r r",
                          "H r r"}));
    std::vector<float> starts;
    // Added after the opening, so just the robots made by the move are counted, each at the height
    // where it is made.
    Spawner().OnCharacterSpawned.Add([&](const Ref<Character>& robot) { starts.push_back(robot->WorldPosition().y); });

    // The hero ends at the top of the column, so the two free cells are below it. With rows at 0,
    // 1 and 2, the lower robot must start between 1 and 2, and the other one row higher, below 3.
    ASSERT_TRUE(Move({{0, 1}, {0, 2}}));
    const float top = Cell({0, 2})->Position().y, row = top - Cell({0, 1})->Position().y;
    ASSERT_EQ(starts.size(), 2u);
    std::ranges::sort(starts);
    EXPECT_GT(starts[0], Cell({0, 1})->Position().y) << "each falls from above its cell";
    EXPECT_LT(starts[1], top + row) << "and none from above the board's edge";
    EXPECT_NEAR(starts[1] - starts[0], row, 0.01f) << "one above the other, as they land";
    ExpectAllOnTheirCells();
}

struct EntryCase {
    std::string Name;
    std::vector<std::string> Rows;
    std::string Schedules;
    /// The chain that the second turn begins with; none for a level whose opening is all that is watched.
    std::vector<Vector2Int> Chain;
};

class EntryTest : public RefillTest, public testing::WithParamInterface<EntryCase> {};

// Whatever brings a character onto the board, it comes in just over the board's top edge, under the frame, and never
// from higher up across what is drawn above the board.
TEST_P(EntryTest, EveryNewcomerEntersAtTheBoardsTopEdge) {
    DrawRefilled(GetParam().Rows, GetParam().Schedules);
    // Starts far below the board, so that seeing nobody fails the test. It is not reset between
    // the two watches, and the limits therefore cover the opening and the second turn together.
    float highest = -100;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(WatchEntriesUntilTurn(&highest));
    if (!GetParam().Chain.empty()) {
        Drag(GetParam().Chain);
        Lift();
        ASSERT_TRUE(WatchEntriesUntilTurn(&highest));
    }
    EXPECT_GT(highest, 0.f) << "something was seen falling in";
    EXPECT_LT(highest, 1.f) << "but none from above the board's edge";
    ExpectAllOnTheirCells();
}

// The last argument names each case after its Name, which must be unique and made of characters
// that GoogleTest accepts in a test name, so no spaces.
INSTANTIATE_TEST_SUITE_P(Paths, EntryTest, testing::Values(
    EntryCase{"TheLayoutFallsIn", {"g r r",
                                   "g r r",
                                   "H r r"}},
    EntryCase{"ARefill", {"g r r",
                          "g r r",
                          "H r r"}, {}, {{0, 1}, {0, 2}}},
    EntryCase{"AScheduledSpecial", {"g r r",
                                    "H r r"}, R"("specialSpawns": [{"prefab": "Characters/Robot", "selectCounter": 3}])",
              {{0, 1}}},
    EntryCase{"AChest", {"g r r",
                         "H r r"}, R"("chestSpawns": [{"prefab": "Characters/Chest"}])", {{0, 1}}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(RefillTest, DueSpecialsTakeTheFirstFreeCellsAndTheRestWait) {
    ASSERT_TRUE(Refilled({". H r r r"}, R"("specialSpawns": [
        {"prefab": "Characters/Robot", "selectCounter": 9, "spawnTime": 0.5},
        {"prefab": "Characters/Robot", "selectCounter": 3}, {"prefab": "Characters/Robot", "selectCounter": 4}],
        "postReadyFinishSpecialSpawns": [{"prefab": "Characters/Robot", "selectCounter": 5, "spawnTime": 1}])"));
    // One cell is free at the opening. The special listed first has a spawnTime and is passed
    // over, so the 3 takes the cell and the 4 waits.
    EXPECT_EQ(At({0, 0})->MinimalSize(), 3);

    // The hero moves to (3, 0) and frees two cells. The waiting 4 takes the first, and the other
    // gets an ordinary robot without armour.
    ASSERT_TRUE(Move({{2, 0}, {3, 0}}));
    EXPECT_EQ(At({1, 0})->MinimalSize(), 4);
    EXPECT_EQ(At({2, 0})->MinimalSize(), 0);

    // From here on the second list counts as well: the one cell that the next move frees goes to
    // its 5.
    Spawner().ReadyFinish();
    ASSERT_TRUE(Move({{4, 0}}));
    EXPECT_EQ(At({3, 0})->MinimalSize(), 5);
}

TEST_F(RefillTest, AChestWaitsForAPlainRobotAndKeepsItsLootOffTheCell) {
    ASSERT_TRUE(Refilled({"- H r1"}, R"("chestSpawns": [{"prefab": "Characters/Chest"}])"));
    // The one robot has armour, so there is nothing to replace, and the task is done as soon as it
    // is returned.
    Task nothing = Spawner().SpawnChest();
    EXPECT_TRUE(nothing.IsDone());

    // The robot's own cell is the only one that could take its coin.
    Ref<Character> robot = At({2, 0});
    // Without armour the robot can give way to the chest. A chance of 1 makes sure that it has a
    // coin to drop.
    robot->SetMinimalSize(0);
    LootRandomDataInfo coin;
    coin.Chance = 1;
    coin.Character = Load<Character>("Characters/Loot/Coin");
    robot->Implementation()->SetLoot(RandomData<LootRandomDataInfo>({coin}));
    Task drop = Spawner().SpawnChest();
    ASSERT_TRUE(RunUntil([&] { return drop.IsDone(); }));
    // One more second, so that loot which turns up late is still caught.
    Run(1);

    EXPECT_THAT(Picture(), ElementsAre("K H C"));
    // Searches the whole level and not the cells alone, since the picture would not show a coin
    // that lies on no cell.
    for (const Ref<Character>& character : TheLevel().GetComponentsInChildren<Character>())
        EXPECT_FALSE(character->IsAlive() && character->GetCharacterType() == CharacterType::Loot);
}

TEST_F(RefillTest, APooledRobotForgetsHowTheLayoutPlacedIt) {
    ASSERT_TRUE(Board({"H r! ."}));
    Ref<Character> placed = At({1, 0});
    EXPECT_TRUE(placed->Implementation()->IsAngry());

    Spawner().DestroyCharacter(placed);
    // The spawner must hand back the very same body. With a different one, the check of SpawnInfo
    // below would prove nothing, hence the assert.
    ASSERT_EQ(Spawner().SpawnCharacterAtTile(Load<Character>("Characters/Robot"), {}), placed);
    EXPECT_EQ(placed->SpawnInfo, nullptr);
}

TEST_F(RefillTest, ThePickersAvoidWhatCannotTakeLootOrAKey) {
    ASSERT_TRUE(Refilled({"H r ^ * o - #"}));
    Drag({{1, 0}});
    // The picks are random, so one draw proves little. If a second cell were allowed at even odds,
    // twenty draws would miss it about once in a million runs.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_THAT(Grid().GetRandomTileForLootDrop()->TileCoords().x, testing::AnyOf(1, 2));
        // (1, 0) is in the chain by now, which rules it out for this picker but not for the one
        // above.
        EXPECT_EQ(Grid().GetRandomTileForMidMovementLootDrop(), Cell({2, 0}));
        EXPECT_EQ(Grid().GetRandomTileForKeyDrop({2, 0}, 5), Cell({2, 0}));
    }
    // Takes the last suitable cell into the chain, and both pickers then return null instead of
    // settling for a worse cell.
    Drag({{2, 0}});
    EXPECT_FALSE(Grid().GetRandomTileForMidMovementLootDrop());
    EXPECT_FALSE(Grid().GetRandomTileForKeyDrop({0, 0}, 2));
}

TEST_F(RefillTest, AnAdditionWipesAddonsAndFillsOnlyFreeCells) {
    // The origin puts the three cells at 0 to 2, on top of the board drawn below. Left out, it
    // would centre them on -1 to 1.
    AddContent("More.asset", R"({"extends": "Board/Layout", "isAddition": true, "origin": [0, 0], "map": ["b b b2"]})");
    ASSERT_TRUE(Board({"H r #"}));

    Task addition = Grid().UpdateGridData(Load<LevelCreateData>("More"));
    ASSERT_TRUE(RunUntil([&] { return addition.IsDone(); }));
    // The hero and the red robot keep their cells, so two of the three blue ones are dropped. The
    // third cell loses its `#`, can be selected again and takes the b2.
    EXPECT_THAT(Picture(), ElementsAre("H r b"));
    EXPECT_EQ(At({2, 0})->MinimalSize(), 2);
    EXPECT_TRUE(Cell({2, 0})->CanBeSelected());
    EXPECT_FALSE(Grid().FinishTile()->CanSpawnEnemy());
    ExpectAllOnTheirCells();
}

// clang-format on

} // namespace
} // namespace game
