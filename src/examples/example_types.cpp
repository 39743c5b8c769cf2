#include "examples/example_types.h"

#include "examples/chests/chests_example_types.h"
#include "examples/hub/hub_types.h"
#include "examples/idle/idle_example_types.h"
#include "examples/offers/offers_example_types.h"
#include "examples/rate/rate_types.h"
#include "examples/scroll/scroll_example_types.h"

namespace examples {

void RegisterExampleTypes(engine::TypeRegistry& types) {
    RegisterHubTypes(types);
    RegisterRateExampleTypes(types);
    RegisterScrollExampleTypes(types);
    RegisterOffersExampleTypes(types);
    RegisterIdleExampleTypes(types);
    RegisterChestsExampleTypes(types);
}

} // namespace examples
