#pragma once

#include "game/game.h"

namespace game {

/// The level and the controllers that run its turns.
void RegisterBoardTypes(TypeRegistry& types);

} // namespace game
