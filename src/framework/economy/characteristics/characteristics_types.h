/*
 * Declares the one call that registers the player characteristics' types.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterCharacteristicsTypes(TypeRegistry& types);

} // namespace framework
