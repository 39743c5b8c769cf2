// The three outside services that analytics can report to; reach each with `Service<T>()`. This platform has none of
// them, so these base classes, which send nothing anywhere, serve.
#pragma once

#include <string>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"

namespace engine {

using AnalyticsValue = std::variant<std::string, int, bool>;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

/// Collects events in a buffer, and takes reports of revenue.
class EventAnalyticsService {
public:
    struct Revenue {
        double price = 0;
        std::string currency;
        std::string productId;
        int quantity = 0;
        std::string payload;
        std::string receiptData;
        std::string transactionId;
    };

    virtual ~EventAnalyticsService() = default;

    virtual void Start(const std::string& /*apiKey*/) {}
    virtual void ReportEvent(const std::string& /*name*/) {}
    virtual void ReportEvent(const std::string& /*name*/, const AnalyticsParameters&) {}
    virtual void ReportRevenue(const Revenue&) {}
    virtual void SendEventsBuffer() {}
};

/// Implemented by the Object that is told where an installation or an opening of the game came from.
class IAttributionReceiver {
public:
    virtual ~IAttributionReceiver() = default;
    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Credits installations and purchases to the campaigns that brought them.
class AttributionService {
public:
    struct DeepLink {
        enum class Status { Found, NotFound, Error };

        Status status = Status::NotFound;
        std::string value;
    };

    Event<const DeepLink&> OnDeepLink;

    virtual ~AttributionService() = default;

    virtual void Initialize(const std::string& /*developerKey*/, const std::string& /*appId*/,
                            const Ref<IAttributionReceiver>&) {}
    virtual void Start() {}
    virtual void SendEvent(const std::string& /*name*/, const OrderedMap<std::string, std::string>&) {}
    /// Reads the text that the receiver was given.
    virtual AnalyticsParameters ParseCallbackData(const std::string& /*data*/) const { return {}; }
};

/// A social network, which is only told that the game was opened.
class SocialNetworkService {
public:
    virtual ~SocialNetworkService() = default;

    virtual bool IsInitialized() const { return false; }
    /// When `onDone` runs, IsInitialized tells whether it worked.
    virtual void Initialize(Action onDone) { onDone(); }
    virtual void ActivateApp() {}
};

} // namespace engine
