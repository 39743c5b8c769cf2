// Analytics services that remember what they were sent, and the text in which tests compare it.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/analytics_services.h"

namespace engine {

/// As in `rate_us show_reason='idle_show' stars=5 online=true`: the quotes tell texts from numbers.
template <class Value>
std::string DescribeEvent(std::string text, const OrderedMap<std::string, Value>& parameters) {
    // Both branches are compiled for each type the value can hold, so each of them must be
    // formattable.
    const auto describe = []<class T>(const T& value) {
        return std::is_same_v<T, std::string> ? fmt::format("'{}'", value) : fmt::format("{}", value);
    };
    for (const auto& [key, value] : parameters)
        text += " " + key + "=" + std::visit(describe, AnalyticsValue(value));
    return text;
}

// Both forms of ReportEvent write to one list, so tests can check the order of events across them.
// Revenues are kept apart, unformatted.
class FakeEventAnalytics final : public EventAnalyticsService {
public:
    std::vector<std::string> startKeys;
    std::vector<std::string> events;
    std::vector<Revenue> revenues;
    int flushCount = 0;

    void Start(const std::string& apiKey) override { startKeys.push_back(apiKey); }
    void ReportEvent(const std::string& name) override { events.push_back(name); }
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        // DescribeEvent adds nothing for an empty map, so the "{}" tells an event sent with empty
        // parameters from one sent with none.
        events.push_back(parameters.empty() ? name + " {}" : DescribeEvent(name, parameters));
    }
    void ReportRevenue(const Revenue& revenue) override { revenues.push_back(revenue); }
    void SendEventsBuffer() override { ++flushCount; }
};

class FakeAttribution final : public AttributionService {
public:
    std::string developerKey;
    Ref<IAttributionReceiver> receiver;
    bool isStarted = false;
    std::vector<std::string> events;

    // Keeps the receiver, so that a test can call it as the service would. isStarted changes only
    // in Start, which lets a test see the two steps apart.
    void Initialize(const std::string& key, const std::string&, const Ref<IAttributionReceiver>& given) override {
        developerKey = key;
        receiver = given;
    }
    void Start() override { isStarted = true; }
    void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) override {
        events.push_back(DescribeEvent(name, values));
    }
    // Does no parsing: the whole text comes back under the one key "data".
    AnalyticsParameters ParseCallbackData(const std::string& data) const override { return {{"data", data}}; }
};

class FakeSocialNetwork final : public SocialNetworkService {
public:
    bool isInitialized = false;
    Action finishInitializing;
    int activationCount = 0;

    bool IsInitialized() const override { return isInitialized; }
    // Nothing finishes by itself. The test sets isInitialized and calls finishInitializing, and
    // calling it does not set the flag. A second call replaces the kept action.
    void Initialize(Action onDone) override { finishInitializing = std::move(onDone); }
    void ActivateApp() override { ++activationCount; }
};

} // namespace engine
