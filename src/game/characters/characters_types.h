#pragma once

#include "game/game.h"

namespace game {

void RegisterCharactersTypes(TypeRegistry& types);

} // namespace game
