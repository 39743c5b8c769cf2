// What every header of the framework starts from: the engine's common headers, with its names in reach.
#pragma once

#include "engine/engine.h"

namespace framework {

using namespace engine;

} // namespace framework
