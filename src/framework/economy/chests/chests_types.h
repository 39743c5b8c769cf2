/*
 * Declares the call that registers the chest types.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterChestsTypes(TypeRegistry& types);

} // namespace framework
