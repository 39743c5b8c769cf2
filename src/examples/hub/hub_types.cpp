/*
 * Registers the hub's screen class with the type registry it is given.
 */
#include "examples/hub/hub_types.h"

#include "engine/assets/type_registry.h"
#include "examples/hub/example_hub_screen.h"

namespace examples {

void RegisterHubTypes(TypeRegistry& types) {
    types.Add<ExampleHubScreen>();
}

} // namespace examples
