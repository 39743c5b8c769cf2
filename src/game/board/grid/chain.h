#pragma once

#include "game/game.h"

namespace game {

class Tile;

/// One step of a chain. The coordinates differ from the cell's own on a finish cell that covers several.
struct ChainLink {
    Vector2Int Coords{0, 0};
    Ref<Tile> Cell;

    bool operator==(const ChainLink&) const = default;
};

/// The cells that the player has drawn through, in order, beginning beside the hero.
using Chain = std::vector<ChainLink>;

} // namespace game
