/*
 * Declares the timing registration, needing only the registry's name.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterTimingTypes(TypeRegistry& types);

} // namespace framework
