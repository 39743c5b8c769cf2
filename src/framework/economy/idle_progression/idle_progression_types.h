/*
 * Declares the call that adds this folder's types to a registry.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterIdleProgressionTypes(TypeRegistry& types);

} // namespace framework
