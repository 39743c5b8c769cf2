/*
 * Declares the call that registers the currency types; the registry is needed by name alone.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterCurrencyTypes(TypeRegistry& types);

} // namespace framework
