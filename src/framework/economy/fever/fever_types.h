/*
 * Declares the call that registers the fever types; the registry is needed by name alone.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterFeverTypes(TypeRegistry& types);

} // namespace framework
