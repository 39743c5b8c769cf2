/*
 * Declares the call that registers the hub's types.
 */
#pragma once

#include "examples/examples.h"

namespace engine {
class TypeRegistry;
}

namespace examples {

void RegisterHubTypes(TypeRegistry& types);

} // namespace examples
