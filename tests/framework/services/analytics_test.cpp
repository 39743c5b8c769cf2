/*
 * Drives the analytics manager against the fake back-ends of ServicesTest and checks what each one
 * received and what reached the information log. The constructor installs the configs before a
 * test first asks for the manager's Instance, since that call starts the services with their keys.
 * The tests then send events, a purchase, an application pause and attribution data, and read the
 * recorded calls back from the fakes. Log checks that compare the whole list also show that
 * nothing else was written.
 */
#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/attribution_analytics.h"
#include "services_test.h"

namespace framework {
namespace {

class AnalyticsTest : public ServicesTest {
protected:
    /// Every kind of back-end, with keys.
    AnalyticsTest() {
        UseConfig("Analytics", R"({"class": "AnalyticsConfig", "availableAnalytics": [
            {"class": "EditorAnalyticsSettings"}, {"class": "AppmetricaAnalyticsSettings"},
            {"class": "AppsflyerAnalyticsSettings", "appsflyerPrefab": "Prefabs/AttributionReceiver"},
            {"class": "FacebookAnalyticsSettings"}]})");
        UseConfig("EventAnalyticsKeys", R"({"class": "AppmetricaAnalyticsConfig", "apiKey": "secret-1"})");
        UseConfig("AttributionKeys", R"({"class": "AppsFlyerAnalyticsConfig", "appsFlyerDevKey": "secret-2"})");
    }

    static FakeSocialNetwork& Social() { return static_cast<FakeSocialNetwork&>(Service<SocialNetworkService>()); }
};

TEST_F(AnalyticsTest, StartsEveryServiceWithoutLoggingItsKey) {
    AnalyticsManager::Instance();
    EXPECT_THAT(EventService().startKeys, ElementsAre("secret-1"));
    EXPECT_EQ(Attribution().developerKey, "secret-2");
    EXPECT_TRUE(Attribution().isStarted);
    EXPECT_THAT(Infos(), Not(Contains(HasSubstr("secret"))));

    // Finishing while isInitialized is still unset counts as a failed start: it is logged and
    // nothing is activated. The second finish, with the flag set, must still activate once, so an
    // earlier failure may not block a later success.
    Social().finishInitializing();
    EXPECT_EQ(Social().activationCount, 0);
    EXPECT_THAT(Infos(), Contains(HasSubstr("Failed to Initialize")));
    Social().isInitialized = true;
    Social().finishInitializing();
    EXPECT_EQ(Social().activationCount, 1);
}

TEST_F(AnalyticsTest, TheMaskSelectsTheBackEnds) {
    const auto analytics = AnalyticsManager::Instance();
    analytics->SendEvent("bare");
    // An empty parameter set is kept apart from no parameters at all: this event is recorded with
    // braces, the one before by its name alone.
    analytics->SendEvent("empty", AnalyticsParameters());
    // The record keeps the order given, z before a before m, so sorting the parameters by key
    // would break the expectation. Text is quoted, numbers and booleans are not.
    analytics->SendEvent("full", {{"z", "text"}, {"a", 3}, {"m", true}});
    // None selects no back-end, so this name turns up in none of the lists below.
    analytics->SendEvent("nobody", AnalyticsType::None);
    analytics->SendEvent("logged", {{"online", true}}, AnalyticsType::Editor);
    analytics->SendAdRevenue({});

    EXPECT_THAT(Events(), ElementsAre("bare", "empty {}", "full z='text' a=3 m=true"));
    EXPECT_THAT(Attribution().events, IsEmpty());
    // Just the event masked for Editor is logged. The boolean reads True here, while the event
    // service's record writes it as true.
    EXPECT_THAT(Infos(), ElementsAre("Send event <color=red>logged</color>\n<color=cyan>online : True</color>\n"));
}

TEST_F(AnalyticsTest, OnlyGoingToTheBackgroundFlushes) {
    AnalyticsManager::Instance();
    MainGameMonoBehavour::Instance()->ApplicationPauseEvent.Raise(true);
    EXPECT_EQ(EventService().flushCount, 1);
    MainGameMonoBehavour::Instance()->ApplicationPauseEvent.Raise(false);
    EXPECT_EQ(EventService().flushCount, 1);
}

TEST_F(AnalyticsTest, APurchasesPayloadReachesTheServiceButNotTheLog) {
    // The fields are positional. In the log below, the numeric 5 does not appear, only its text
    // 5.00, and the payload is replaced by a marker.
    AnalyticsManager::Instance()->SendPurchase({"pack", "EUR", 5, "5.00", "coins", "t1", "secret-proof", "d", 2},
                                               AnalyticsType::All);
    // This asserts instead of expecting because the next line reads element 0, which an empty list
    // does not have.
    ASSERT_EQ(EventService().revenues.size(), 1u);
    EXPECT_EQ(EventService().revenues[0].payload, "secret-proof");
    EXPECT_THAT(Infos(), ElementsAre("Send <color=red>purchase</color>\n<color=cyan>ProductId: coins</color>\n"
                                     "<color=cyan>InappType: pack</color>\n<color=cyan>LocalizedPrice: 5.00</color>\n"
                                     "<color=cyan>Currency: EUR</color>\n<color=cyan>TransactionId: t1</color>\n"
                                     "<color=cyan>Data: d</color>\n<color=cyan>Quantity: 2</color>\n"
                                     "<color=cyan>Payload: [hidden]</color>"));
}

TEST_F(AnalyticsTest, PassesOnAttributionDataAndFoundLinks) {
    using Status = AttributionService::DeepLink::Status;
    std::vector<std::string> heard;
    // The events are reached without a manager, so listeners can be in place before it is created.
    AppsFlyerAnalytics::OnDeepLinkFetch->Add([&](const std::string& link) { heard.push_back(link); });
    AppsFlyerAnalytics::OnConversionDataFetch->Add(
        [&](const AnalyticsParameters& data) { heard.push_back(DescribeEvent("conversion", data)); });
    AnalyticsManager::Instance();

    // The failed link carries a text too, yet it must not be passed on; the status decides, not
    // whether a value is present.
    Attribution().OnDeepLink.Raise({Status::Error, "lost"});
    Attribution().OnDeepLink.Raise({Status::Found, "gift"});
    // The receiver is given a plain string, which arrives at the listener as a parameter named
    // data.
    Attribution().receiver->OnAppOpenAttribution("campaign");
    EXPECT_THAT(heard, ElementsAre("gift", "conversion data='campaign'"));
}

TEST_F(AnalyticsTest, AGuardKeyPassesOncePerInstallation) {
    EXPECT_TRUE(AnalyticsSaveData::TrySend("step"));
    EXPECT_FALSE(AnalyticsSaveData::TrySend("step"));
    // The key is still refused after the restart, so the guard has to live in the save and not
    // just in memory.
    Restart();
    EXPECT_FALSE(AnalyticsSaveData::TrySend("step"));
    EXPECT_TRUE(AnalyticsSaveData::TrySend("other"));
}

} // namespace
} // namespace framework
