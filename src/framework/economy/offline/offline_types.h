/*
 * Declares the registration call for the offline reward types.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterOfflineTypes(TypeRegistry& types);

} // namespace framework
