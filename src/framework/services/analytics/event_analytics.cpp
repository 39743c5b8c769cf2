/*
 * Forwards events, purchases and flushes to the event-analytics service. Initialize starts the
 * service with the key from the config and has to run before the sends, which go straight to the
 * service without a check of their own. A purchase is reported twice, once as an ordinary event
 * and once as revenue.
 */
#include "framework/services/analytics/event_analytics.h"

#include "framework/services/analytics/analytics_keys.h"
#include "framework/settings/config_registry.h"

namespace framework {

void AppmetricaAnalyticsImplementation::Initialize() {
    const auto config = GetConfig<AppmetricaAnalyticsConfig>();
    const auto settings = SettingsAs<AppmetricaAnalyticsSettings>();
    // With settings of another type the service is not started at all.
    if (!settings)
        return;
    // The prefab is optional; without one the service starts with no scene object.
    if (settings->Prefab)
        Instantiate(settings->Prefab)->KeepAcrossScenes();
    Service<EventAnalyticsService>().Start(config->ApiKey());
}

void AppmetricaAnalyticsImplementation::SendEvent(const std::string& name) {
    Service<EventAnalyticsService>().ReportEvent(name);
}

// Kept apart from the overload without parameters, so that the service can tell an empty map from
// none.
void AppmetricaAnalyticsImplementation::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Service<EventAnalyticsService>().ReportEvent(name, parameters);
}

void AppmetricaAnalyticsImplementation::ForceSendAll() {
    Service<EventAnalyticsService>().SendEventsBuffer();
}

void AppmetricaAnalyticsImplementation::SendPurchase(const AnalyticsPurchaseInfo& info) {
    namespace Keys = AnalyticsKeys::Purchase::Parameters;
    // This is the class's own SendEvent, not the manager's, so the event goes to this service
    // alone and the sender's mask plays no further part.
    SendEvent(AnalyticsKeys::Purchase::EventName, {{Keys::InappId, info.ProductId},
                                                   {Keys::Price, info.LocalizedPriceString},
                                                   {Keys::Currency, info.Currency},
                                                   {Keys::InappType, info.InappType}});
    // The revenue report carries what the event leaves out: quantity, payload, receipt data and
    // transaction id.
    Service<EventAnalyticsService>().ReportRevenue({.price = info.LocalizedPrice,
                                                    .currency = info.Currency,
                                                    .productId = info.ProductId,
                                                    .quantity = static_cast<int>(info.Quantity),
                                                    .payload = info.Payload,
                                                    .receiptData = info.Data,
                                                    .transactionId = info.TransactionId});
}

std::unique_ptr<IAnalyticsImplementation> AppmetricaAnalyticsSettings::NewImplementation() const {
    return std::make_unique<AppmetricaAnalyticsImplementation>();
}

} // namespace framework
