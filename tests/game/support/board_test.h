// The fixture for tests of the rules, on small drawn boards. A suite that uses it links `board_test_support`.
#pragma once

#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "support/game_test.h"

namespace game {

/// The real game, in a level that the test draws. Cell (0, 0) is the bottom left one.
class BoardTest : public GameTest {
protected:
    using Rows = std::vector<std::string>;
    using Cells = std::vector<Vector2Int>;

    /// Boots into that board, top row first, and waits for the first turn. Nothing is refilled, nobody turns angry,
    /// chains earn no loot and the target is 99 robots, unless `level` says otherwise: it holds members of the
    /// `Level` component as JSON, as in `"gridController": { "levelCreateData": { "everywhere": "." } }`.
    void Board(const Rows& rows, const std::string& level = "");
    /// Presses on the first cell and moves through the others, without letting go.
    void Trace(const Cells& cells);
    /// Traces, lets go, and waits for the next turn or the level's end.
    void Play(const Cells& cells);
    void WaitForTurn();

    /// The board in the symbols of a map; all loot is "o".
    Rows Shown() const;
    Cells Chained() const;
    Level& GetLevel() const { return *_level; }
    GridController& Grid() const { return *_level->GetGridController(); }
    Character& Hero() const { return *_level->PlayerController()->Player(); }
    float HeroHealth() const { return Hero().GetHealthController().HealthVitality()->CurrentValue(); }
    Ref<Tile> TileAt(Vector2Int cell) const { return Grid().GetTileAtPosition(cell); }
    Ref<Character> At(Vector2Int cell) const { return TileAt(cell)->TileCharacter(); }

private:
    Ref<Level> _level;
};

} // namespace game
