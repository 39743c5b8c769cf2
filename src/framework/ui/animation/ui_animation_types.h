/*
 * Declares the call that enters the UI animation types in a registry.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterUiAnimationTypes(TypeRegistry& types);

} // namespace framework
