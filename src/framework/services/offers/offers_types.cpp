/*
 * Registers the two offer assets, the popup and the button with the type registry; OffersManager
 * is not in this list.
 */
#include "framework/services/offers/offers_types.h"

#include "engine/assets/type_registry.h"
#include "framework/services/offers/offers_manager.h"

namespace framework {

void RegisterOffersTypes(TypeRegistry& types) {
    types.Add<OfferConfig, OffersManagerConfig, CommonOfferPopup, ShowOfferButton>();
}

} // namespace framework
