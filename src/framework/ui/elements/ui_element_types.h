/*
 * Declares the element types' registration call, with the registry only forward-declared here.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterUiElementTypes(TypeRegistry& types);

} // namespace framework
