#include "examples/example_types.h"

#include "examples/hub/hub_types.h"
#include "examples/meshes/meshes_types.h"
#include "examples/meta/meta_types.h"
#include "examples/offers/offers_example_types.h"
#include "examples/rate/rate_types.h"
#include "examples/scroll/scroll_example_types.h"
#include "examples/shop/shop_example.h"

namespace examples {

void RegisterExampleTypes(engine::TypeRegistry& types) {
    RegisterHubTypes(types);
    RegisterMeshesExampleTypes(types);
    RegisterRateExampleTypes(types);
    RegisterMetaExampleTypes(types);
    RegisterScrollExampleTypes(types);
    RegisterOffersExampleTypes(types);
    RegisterShopExampleTypes(types);
}

} // namespace examples
