/*
 * Sets up each services test: fake outside services, the save classes, the configuration files and
 * a recorder in place of visible toasts. The constructor adds the toast configuration at once and
 * leaves the rest to a callback for every start. Configurations are read only when the registry is
 * first used, so a derived fixture can still add its own before that. The accessors then give
 * tests the fakes behind the service interfaces.
 */
#include "services_test.h"

#include "engine/assets/type_registry.h"
#include "framework/player/player_clocks.h"
#include "framework/remote/network_manager.h"
#include "framework/save/save_table.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/deep_links/deep_link_handler.h"
#include "framework/services/offers/offers_manager.h"
#include "framework/services/purchases/in_app_manager.h"
#include "framework/services/rate/rate_manager.h"
#include "framework/settings/config_registry.h"
#include "framework/shell/audio/audio_system_save_data.h"
#include "framework/ui/toasts/toast_manager.h"
#include "support/fake_advertisement.h"

namespace framework {

namespace {

// Shared by the recorders, which write it, and by Toasts, which hands it to the tests.
AppStatic<std::vector<std::string>> shownToasts;

// Stands in for the visible toasts: it notes the name and answers that the toast was shown. The
// toast configuration asks for it by class name, so it needs both the description below and its
// entry in the type registry.
class ToastRecorder : public ToastManagerImplementationBase {
    // A fresh recorder is as good as a copy, because the names are kept outside the object.
    Owned<ToastManagerImplementationBase> Duplicate() const override { return MakeOwned<ToastRecorder>(); }
    bool TryShow(const Ref<ToastInfoBase>& toast) override {
        shownToasts->push_back(toast->Name());
        return true;
    }

    BOOST_DESCRIBE_CLASS(ToastRecorder, (ToastManagerImplementationBase), (), (), ())
};

// Takes only the service and audio configurations. A test that needs one from another folder has
// to add it to the registry itself.
void FillRegistry() {
    for (const std::string& path : Service<Content>().AllPaths())
        if (path.starts_with("Configs/Services/") || path.starts_with("Configs/Audio/"))
            Service<ConfigRegistry>().Add(Load<Asset>(path));
}

} // namespace

ServicesTest::ServicesTest() {
    UseConfig("TestToasts", R"({"class": "ToastConfig", "implementations": [{"class": "ToastRecorder"}],
        "noNetworkToast": {"class": "TextualToastInfo", "name": "no network"},
        "noVideoAvailableToast": {"class": "TextualToastInfo", "name": "no video"}})");
    // The registrations belong to one run of the application, so they are repeated here for tests
    // that restart it.
    OnEveryStart([] {
        Service<TypeRegistry>().Add<ToastRecorder, FakeAdvertisementSettings>();
        // Filling waits for the first use, because the list of paths must already include what the
        // tests added through UseConfig.
        Service<ConfigRegistry>().OnFirstUse.Add(&FillRegistry);
        Provide<EventAnalyticsService, FakeEventAnalytics>();
        Provide<AttributionService, FakeAttribution>();
        Provide<SocialNetworkService, FakeSocialNetwork>();
        Provide<Store, FakeStore>();
        AddSaveClass<AdvertisementManagerSaveData>();
        AddSaveClass<MusicAudioSaveData>();
        AddSaveClass<SfxAudioSaveData>();
        AddSaveClass<ResourceDeepLinkSaveData>();
        AddSaveClass<SessionManagerSaveData>();
        AddSaveClass<CommonStatisticsManagerData>();
        AddSaveClass<InAppManagerSaveData>();
        AddSaveClass<OffersManagerSaveData>();
        AddSaveClass<RateManagerSaveData>();
        AddSaveClass<AnalyticsSaveData>();
        AddSaveClass<OwnTolmiraSaveData>();
        // Asked for after the save classes above have been added; a new class belongs before this
        // line.
        TolmiraSave::Instance();
    });
}

void ServicesTest::UseConfig(const std::string& name, std::string text) {
    // "Rate" becomes "Configs/Services/Rate.asset", which lies under a prefix that FillRegistry
    // accepts.
    AddContent("Configs/Services/" + name + ".asset", std::move(text));
}

void ServicesTest::SetOnline(bool isOnline) {
    TestDevice().reachability = isOnline ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
    // Changing the device is not enough: the manager has to notice it, so frames run until both
    // agree.
    RunUntil([=] { return NetworkManager::Instance()->HasNetwork() == isOnline; });
}

FakeEventAnalytics& ServicesTest::EventService() {
    // The cast is unchecked. It holds because the constructor provides this very type, and a test
    // that provides another one must not call this. The same goes for the two accessors below.
    return static_cast<FakeEventAnalytics&>(Service<EventAnalyticsService>());
}

FakeAttribution& ServicesTest::Attribution() {
    return static_cast<FakeAttribution&>(Service<AttributionService>());
}

FakeStore& ServicesTest::TestStore() {
    return static_cast<FakeStore&>(Service<Store>());
}

std::vector<std::string>& ServicesTest::Toasts() {
    return *shownToasts;
}

Callback<bool> ServicesTest::Answer() {
    // The callback refers to the fixture's own list, so it must not be called after the fixture is
    // gone.
    return [&answers = _answers](bool answer) { answers.push_back(answer); };
}

} // namespace framework
