/*
 * Declares the function that registers the types of the debug menu.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterDebugMenuTypes(TypeRegistry& types);

} // namespace framework
