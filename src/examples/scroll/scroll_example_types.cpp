/*
 * Adds the card list's example screen to the type registry that is passed in.
 */
#include "examples/scroll/scroll_example_types.h"

#include "engine/assets/type_registry.h"
#include "examples/scroll/scroll_example_screen.h"

namespace examples {

void RegisterScrollExampleTypes(TypeRegistry& types) {
    types.Add<ScrollExampleScreen>();
}

} // namespace examples
