/*
 * Registers the chest example's screen class with the type registry it is given.
 */
#include "examples/chests/chests_example_types.h"

#include "engine/assets/type_registry.h"
#include "examples/chests/chest_example_screen.h"

namespace examples {

void RegisterChestsExampleTypes(engine::TypeRegistry& types) {
    types.Add<ChestExampleScreen>();
}

} // namespace examples
