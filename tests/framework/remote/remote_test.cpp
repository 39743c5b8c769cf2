/*
 * Checks which value a remote setting ends up with and how a change of connection is reported. The
 * fixture's fetch writes an asset that links to a local HTTP server, loads it, asks for its value
 * and waits for the callback. The server's paths and the device's reachability have to be set
 * before a fetch, as they decide whether it gives the served country or the asset's default.
 */
#include "framework/remote/network_manager.h"
#include "framework/remote/remote_settings.h"
#include "support/framework_test.h"
#include "support/http_server.h"

namespace framework {
namespace {

class RemoteTest : public FrameworkTest {
protected:
    std::string FetchCountry(const std::string& path) {
        AddContent("Geo.asset", R"({"class": "LocationRemoteSettings", "defaultValue": {"country": "default"},
                                    "uri": {"link": ")" +
                                    server.Url(path) + R"("}})");
        std::optional<std::string> country;
        RemoteUtils::GetRemoteInfo(*Load<LocationRemoteSettings>("Geo"),
                                   [&](GeoDataInfo geo) { country = geo.country; });
        WaitUntil([&] { return country.has_value(); });
        // A callback that never came gives "no answer", so it cannot pass for the asset's
        // "default".
        return country.value_or("no answer");
    }

    HttpServer server;
};

TEST_F(RemoteTest, OnlyAGoodAnswerOverrulesTheDefault) {
    server.Serve("/good", R"({"country": "FR", "other": 1})");
    server.Serve("/error", R"({"country": "error"})", 500);
    server.Serve("/junk", "<html>");
    server.Stall("/slow");
    EXPECT_EQ(FetchCountry("/good"), "FR");
    EXPECT_EQ(FetchCountry("/error"), "default");
    EXPECT_EQ(FetchCountry("/junk"), "default");
    RemoteManager::Instance()->SetTimeout(0.3f);
    EXPECT_EQ(FetchCountry("/slow"), "default");
}

TEST_F(RemoteTest, AnAddressIsDownloadedOnceAndNotWhileOffline) {
    server.Serve("/geo", R"({"country": "FR"})");
    TestDevice().reachability = NetworkReachability::NotReachable;
    EXPECT_EQ(FetchCountry("/geo"), "default");
    TestDevice().reachability = NetworkReachability::ViaLocalAreaNetwork;
    // This request and the fetch after it share one address. Both are answered, yet the server
    // counts one request, and even the offline fetch at the end gets "FR".
    RemoteManager::Instance()->GetRemoteInfo(server.Url("/geo"), Note("first"));
    EXPECT_EQ(FetchCountry("/geo"), "FR");
    EXPECT_EQ(TakeTrace(), "first");
    TestDevice().reachability = NetworkReachability::NotReachable;
    EXPECT_EQ(FetchCountry("/geo"), "FR");
    EXPECT_EQ(server.RequestCount("/geo"), 1);
}

TEST_F(RemoteTest, AChangeOfConnectionIsAnnouncedWithinASecond) {
    std::vector<bool> heard;
    NetworkManager::Instance()->OnNetworkReachabilityChanged.Add([&](bool has) { heard.push_back(has); });
    for (auto next : {NetworkReachability::ViaCarrierDataNetwork, NetworkReachability::NotReachable}) {
        TestDevice().reachability = next;
        Run(1.1f);
    }
    // Carrier data counts as a connection, hence true and then false.
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

} // namespace
} // namespace framework
