/*
 * Declares the single function that registers the skin UI types.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterUiSkinTypes(TypeRegistry& types);

} // namespace framework
