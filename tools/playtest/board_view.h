// What a player can see of a running level. It only reads.
#pragma once

#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"

namespace playtest {

using namespace game;

/// The board waits for a chain, and nothing covers it.
bool IsChoosing(const Ref<Level>& level);
Vector2 CellOnScreen(const Level& level, Vector2Int cell);
/// "H", "F", a robot's colour with its armour and "!" for anger, a letter for another occupant's kind, "." for an empty
/// cell and "_" for none.
std::string Token(const Ref<Tile>& tile);
/// A token for each cell, top row first.
std::vector<std::string> Draw(const Level& level);
/// What is wrong between the characters and their cells at the start of a turn, if anything is.
std::optional<std::string> FindDisorder(const Level& level);

} // namespace playtest
