/*
 * Adds the rate prompt's example screen to the type registry passed in.
 */
#include "examples/rate/rate_types.h"

#include "engine/assets/type_registry.h"
#include "examples/rate/rate_example_screen.h"

namespace examples {

void RegisterRateExampleTypes(TypeRegistry& types) {
    types.Add<RateExampleScreen>();
}

} // namespace examples
