/*
 * Declares the type registration for the rate prompt's example screen.
 */
#pragma once

#include "examples/examples.h"

namespace engine {
class TypeRegistry;
}

namespace examples {

void RegisterRateExampleTypes(TypeRegistry& types);

} // namespace examples
