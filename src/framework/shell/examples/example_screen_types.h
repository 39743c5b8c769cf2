/*
 * Declares the function that registers the types of the example screens.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterExampleScreenTypes(TypeRegistry& types);

} // namespace framework
