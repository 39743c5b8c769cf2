/*
 * Makes an asset's adapter at the first request and returns that same one afterwards, so its users
 * share state and events.
 */
#include "framework/services/ads/advertisement_implemantation_base.h"

namespace framework {

Ref<AdvertisementImplemantationBase> AdvertisementSettingsBase::Implementation() {
    if (!_implementation)
        _implementation = NewImplementation();
    return _implementation;
}

} // namespace framework
