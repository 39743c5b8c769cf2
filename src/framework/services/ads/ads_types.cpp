/*
 * Adds the advertising settings, UI components and test buttons to the type registry in one call,
 * so the caller needs none of their headers.
 */
#include "framework/services/ads/ads_types.h"

#include "engine/assets/type_registry.h"
#include "framework/services/ads/ad_widgets.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/ads/dummy_advertisement.h"

namespace framework {

void RegisterAdsTypes(TypeRegistry& types) {
    types.Add<AdvertisementManagerConfig, DummyAdvertisementSettings, BannerUiBackground, NoAdsUiComponent,
              TestAdInterstitialButton, TestAdRewardedButton>();
}

} // namespace framework
