#pragma once

#include "game/board/level/level_controller.h"

namespace game {

class Tile;

/// Shows the cells that a touched enemy would hit, until the next touch.
class HighlightGridController : public LevelController {
public:
    void TryHighlightTiles(const Ref<Tile>& selectedTile);

private:
    Ref<Tile> _oldTileSelected;

    BOOST_DESCRIBE_CLASS(HighlightGridController, (LevelController), (), (), ())
};

} // namespace game
