// The economy with a fake ad network, for the tests of prices, idle cards, the offline reward and the chests.
#pragma once

#include "economy_test.h"
#include "engine/platform/clock.h"
#include "framework/player/player_clocks.h"
#include "framework/services/ads/advertisement_manager.h"
#include "support/fake_advertisement.h"
#include "support/fake_analytics.h"

namespace framework {

class AdsEconomyTest : public EconomyTest {
protected:
    AdsEconomyTest() {
        // Again at every start, since a restart makes the application anew.
        OnEveryStart([] {
            Service<TypeRegistry>().Add<FakeAdvertisementSettings>();
            Provide<EventAnalyticsService, FakeEventAnalytics>();
        });
        AddContent("Test/Ads.asset", R"({"class": "AdvertisementManagerConfig",
            "platformSettings": {"class": "FakeAdvertisementSettings"}})");
        for (const char* path : {"Test/Ads", "Configs/Services/Analytics", "Configs/Services/EventAnalyticsKeys",
                                 "Configs/Services/AttributionKeys", "Configs/Audio/MusicConfig"})
            AddConfig(path);
    }

    static FakeAdvertisement& Ads() {
        return *AdvertisementManager::Instance()->CurrentAdvertisement().As<FakeAdvertisement>();
    }
    void CloseVideo(bool isWatched) {
        ASSERT_TRUE(RunUntil([] { return Ads().IsShowingAd(); }, 2));
        Ads().CloseAd(isWatched);
        Step();
    }
    static DateTime Now() { return CommonDateManager::Instance()->Now(); }
    /// A screens manager with `screens` (quoted names) and the popups that a video may call on, before the first frame.
    void OverrideScreens(std::string_view screens, std::string_view moreFields = "") {
        OverrideManager(fmt::format(R"({}"screensAssets": [{}, "UI/Screens/ToastPopup",
            "UI/Screens/ToastNotificationPopup", "UI/Screens/CommonNoNetworkPopup"])",
                                    moreFields, screens));
    }
};

} // namespace framework
