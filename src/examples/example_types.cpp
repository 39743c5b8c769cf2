#include "examples/example_types.h"

#include "examples/hub/hub_types.h"
#include "examples/rate/rate_types.h"

namespace examples {

void RegisterExampleTypes(engine::TypeRegistry& types) {
    RegisterHubTypes(types);
    RegisterRateExampleTypes(types);
}

} // namespace examples
