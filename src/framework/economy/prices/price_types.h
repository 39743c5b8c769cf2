/*
 * Declares the registration call for the prices and their buttons.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterPriceTypes(TypeRegistry& types);

} // namespace framework
