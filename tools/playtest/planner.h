// Chooses chains, by a model of the rules that leaves the game untouched.
#pragma once

#include <random>

#include "playtest/board_view.h"

namespace playtest {

using Path = std::vector<Vector2Int>;

/// The best chain that a short search finds: targets first, no traps, an end out of harm's way, and the exit once it
/// is open. Empty when there is no legal move.
Path PlanGreedily(const Level& level);
/// Any legal chain.
Path PlanAtRandom(const Level& level, std::mt19937& random);

} // namespace playtest
