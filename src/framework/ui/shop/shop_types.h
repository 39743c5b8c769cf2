/*
 * Declares the call that adds the shop's types to a registry.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterShopTypes(TypeRegistry& types);

} // namespace framework
