/*
 * Declares the call that registers the meshes example's types.
 */
#pragma once

#include "examples/examples.h"

namespace engine {
class TypeRegistry;
}

namespace examples {

void RegisterMeshesExampleTypes(TypeRegistry& types);

} // namespace examples
