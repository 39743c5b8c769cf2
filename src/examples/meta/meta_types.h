/*
 * Declares the call that registers the meta examples' types.
 */
#pragma once

#include "examples/examples.h"

namespace engine {
class TypeRegistry;
}

namespace examples {

void RegisterMetaExampleTypes(TypeRegistry& types);

} // namespace examples
