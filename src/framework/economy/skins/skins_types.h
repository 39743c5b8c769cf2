/*
 * Declares the skin registration; TypeRegistry is only forward declared, as a reference needs no
 * more.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterSkinTypes(TypeRegistry& types);

} // namespace framework
