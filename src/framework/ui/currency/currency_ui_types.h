/*
 * Declares the function that registers the currency UI types.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterCurrencyUiTypes(TypeRegistry& types);

} // namespace framework
