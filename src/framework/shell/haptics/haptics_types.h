/*
 * Declares the registration of the haptics types; TypeRegistry needs only a forward declaration.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterHapticsTypes(TypeRegistry& types);

} // namespace framework
