/*
 * Declares the function that registers the loading types.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterLoadingTypes(TypeRegistry& types);

} // namespace framework
