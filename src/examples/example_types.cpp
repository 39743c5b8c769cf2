/*
 * Passes one registry through the topics in turn, and each topic's function adds its own classes
 * to it. A new topic needs its header included here and its call added to the list, or this
 * function leaves its classes out.
 */
#include "examples/example_types.h"

#include "examples/chests/chests_example_types.h"
#include "examples/hub/hub_types.h"
#include "examples/idle/idle_example_types.h"
#include "examples/meshes/meshes_types.h"
#include "examples/meta/meta_types.h"
#include "examples/offers/offers_example_types.h"
#include "examples/physics/physics_example_screen.h"
#include "examples/rate/rate_types.h"
#include "examples/scroll/scroll_example_types.h"
#include "examples/shop/shop_example.h"
#include "examples/widgets/widgets_types.h"

namespace examples {

void RegisterExampleTypes(engine::TypeRegistry& types) {
    RegisterHubTypes(types);
    RegisterMeshesExampleTypes(types);
    RegisterRateExampleTypes(types);
    RegisterWidgetsExampleTypes(types);
    RegisterMetaExampleTypes(types);
    RegisterScrollExampleTypes(types);
    RegisterOffersExampleTypes(types);
    RegisterIdleExampleTypes(types);
    RegisterChestsExampleTypes(types);
    RegisterShopExampleTypes(types);
    RegisterPhysicsExampleTypes(types);
}

} // namespace examples
