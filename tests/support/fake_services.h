// Stand-ins for the engine's outside services, which EngineTest provides.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/legacy_store.h"
#include "engine/platform/web_client.h"

namespace engine {

class FakeDevice final : public Device {
public:
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    int memoryMegabytes = 4096;
    std::vector<std::string> openedUrls;

    NetworkReachability Reachability() const override { return reachability; }
    int SystemMemoryMegabytes() const override { return memoryMegabytes; }

private:
    // Reports success and opens nothing; the address is only written down, in the order of the
    // calls.
    bool Launch(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

class FakeLegacyStore final : public LegacyStore {
public:
    /// Makes every read fail.
    bool isBroken = false;

    // Replaces an earlier value of the same key in the same file; the same key in another file is
    // separate. The value keeps the type it is given, so a bare string literal is held as a const
    // char*, not as a std::string.
    void Put(std::string key, std::any value, std::string file = std::string(DefaultFile)) {
        _values[{std::move(file), std::move(key)}] = std::move(value);
    }

private:
    std::any Find(std::string_view file, std::string_view key) const override {
        if (isBroken)
            throw std::runtime_error("the legacy store is broken");
        const auto found = _values.find({std::string(file), std::string(key)});
        // A missing key gives an empty std::any, which differs from the exception of a broken
        // store.
        return found != _values.end() ? found->second : std::any();
    }

    std::map<std::pair<std::string, std::string>, std::any> _values;
};

/// The real client for an HttpServer's addresses. Any other fails at once, so that no test reaches the internet.
class LoopbackWebClient final : public HttpClient {
    std::shared_ptr<const WebRequest> Start(const std::string& url, float timeoutSeconds) override {
        // The prefix includes the colon before the port, so an address without a port is refused,
        // and so is https.
        if (url.starts_with("http://127.0.0.1:"))
            return HttpClient::Start(url, timeoutSeconds);
        // Already done when it is returned, so the caller has nothing to wait for.
        return std::make_shared<WebRequest>(WebRequest{.isDone = true, .error = "tests have no internet"});
    }
};

} // namespace engine
