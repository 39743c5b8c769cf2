/*
 * Declares the progression registration; a forward declaration of TypeRegistry is enough here.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterProgressionTypes(TypeRegistry& types);

} // namespace framework
