// The fixture for tests that play a drawn board. A suite that uses it links `game_test_support`.
#pragma once

#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "support/game_test.h"

namespace game {

struct BoardOptions {
    /// Without it nothing is refilled, and so nothing falls and no loot finds a cell.
    bool Refills = false;
    /// More symbols, as members of a JSON object: `"B": {"places": "Characters/Box"}`.
    std::string Legend = {};
    /// Overrides for the Level component, likewise: `"spawnerController": {"enemySpawnDelay": 0}`.
    std::string Level = {};
};

/// The real game, started in a level that the test draws. Unless the test says otherwise, the level has no popup,
/// nobody gets angry with time, and its target is 99 basic enemies.
class BoardTest : public GameTest {
protected:
    /// Starts the level, and runs to its first turn; once for each test. The rows are a layout's map, top row first,
    /// and the bottom-left cell is (0, 0). A map without an F gets a row on top that holds only the exit.
    bool Board(std::vector<std::string> rows, const BoardOptions& options = {});
    /// Only adds the drawn level to the content, for a test that boots by itself to watch the level start.
    void Draw(std::vector<std::string> rows, const BoardOptions& options = {});
    /// The player may draw: the level is on, and nothing holds up the input.
    static bool IsTurnReady();

    /// Puts the finger on the first cell, unless it is down already, and moves it through the others.
    void Drag(const std::vector<Vector2Int>& cells);
    /// Lifts the finger, which runs the chain.
    void Lift();
    /// Runs until the player may draw again. False, and a failure, when that does not happen.
    bool WaitForTurn();
    /// A whole turn: Drag, Lift and WaitForTurn.
    bool Move(const std::vector<Vector2Int>& cells);

    static Level& TheLevel() { return *Level::Current(); }
    static GridController& Grid() { return *TheLevel().GetGridController(); }
    static Ref<Tile> Cell(Vector2Int coords) { return Grid().Tiles().at(coords); }
    /// The living occupant, if any.
    static Ref<Character> At(Vector2Int coords);
    static Character& Hero();
    static int HealthOf(Character& character);
    static int ChainLength() { return static_cast<int>(Grid().SelectedTiles().size()); }
    static Vector2 ScreenPointOf(Vector2Int coords);
    /// The drawn rows as they are now, one letter a cell: H, F, r g b y, K, C, * for a colour changer, o for loot, X
    /// for an obstacle, B for a boss, S for any other character, . for an empty cell and _ for none.
    std::vector<std::string> Picture() const;

private:
    Vector2Int _size{0, 0};
    bool _isFingerDown = false;
};

} // namespace game
