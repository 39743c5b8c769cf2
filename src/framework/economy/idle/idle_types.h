/*
 * Declares the single call that registers the idle types.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterIdleTypes(TypeRegistry& types);

} // namespace framework
