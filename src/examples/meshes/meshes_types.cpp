/*
 * Registers the meshes example's screen class with the type registry it is given.
 */
#include "examples/meshes/meshes_types.h"

#include "engine/assets/type_registry.h"
#include "examples/meshes/meshes_example_screen.h"

namespace examples {

void RegisterMeshesExampleTypes(TypeRegistry& types) {
    types.Add<MeshesExampleScreen>();
}

} // namespace examples
