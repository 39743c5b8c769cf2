/*
 * Registers the example screens and controllers with the type registry, so that content can refer
 * to them. The base screen goes in without an explicit name, the others under a fixed one.
 */
#include "framework/shell/examples/example_screen_types.h"

#include "engine/assets/type_registry.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/shell/examples/monetization_controller.h"
#include "framework/shell/examples/rate_example.h"

namespace framework {

void RegisterExampleScreenTypes(TypeRegistry& types) {
    types.Add<MonetizationBaseScreen>();
    // Content names these by their full names.
    types.AddAs<MonetizationController>("Monetization.Example.MonetizationController");
    // These texts must stay as they are when a class is renamed or moved, or content no longer
    // finds it.
    types.AddAs<MonetizationUiScreen>("Monetization.Example.MonetizationUiScreen");
    types.AddAs<RateExampleController>("Rate.Example.RateExampleController");
    types.AddAs<RateExampleControllerUi>("Rate.Example.RateExampleControllerUi");
}

} // namespace framework
