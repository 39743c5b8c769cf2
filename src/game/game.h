// What every header of the game starts from: the engine's common headers, with its and the framework's names in reach.
#pragma once

#include "engine/engine.h"
#include "framework/framework.h"

namespace game {

using namespace engine;
using namespace framework;

} // namespace game
