/*
 * Adds the offer example's screen to the type registry that the caller passes in.
 */
#include "examples/offers/offers_example_types.h"

#include "engine/assets/type_registry.h"
#include "examples/offers/offer_example_screen.h"

namespace examples {

void RegisterOffersExampleTypes(TypeRegistry& types) {
    types.Add<OfferExampleScreen>();
}

} // namespace examples
