/*
 * Declares the type registration for the card list's example screen.
 */
#pragma once

#include "examples/examples.h"

namespace engine {
class TypeRegistry;
}

namespace examples {

void RegisterScrollExampleTypes(TypeRegistry& types);

} // namespace examples
