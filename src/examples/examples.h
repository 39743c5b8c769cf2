// What every header of the example scene starts from.
#pragma once

#include "framework/framework.h"

namespace examples {

using namespace engine;
using namespace framework;

} // namespace examples
