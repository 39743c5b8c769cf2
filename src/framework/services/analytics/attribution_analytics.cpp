/*
 * Starts the attribution service, reports purchases to it and passes its answers on to the game.
 * Initialize creates the receiver from the prefab in the settings and hands it to the service,
 * while deep links arrive through an event that the receiver joins on its creation. Both kinds of
 * answer are raised as static events, so a listener needs no reference to the receiver.
 */
#include "framework/services/analytics/attribution_analytics.h"

#include "engine/core/text_format.h"
#include "framework/settings/config_registry.h"

namespace framework {

void AppsFlyerAnalytics::WhenCreated() {
    Service<AttributionService>().OnDeepLink.Add(this, &AppsFlyerAnalytics::HandleDeepLink);
}

// OnAppOpenAttribution ends up here too, so listeners cannot tell which of the two callbacks
// brought the data.
void AppsFlyerAnalytics::OnConversionDataSuccess(const std::string& data) {
    OnConversionDataFetch->Raise(Service<AttributionService>().ParseCallbackData(data));
}

void AppsFlyerAnalytics::HandleDeepLink(const AttributionService::DeepLink& link) {
    // A link with another status is dropped without a message.
    if (link.status == AttributionService::DeepLink::Status::Found)
        OnDeepLinkFetch->Raise(link.value);
}

void AppsflyerAnalyticsImplementation::Initialize() {
    const auto config = GetConfig<AppsFlyerAnalyticsConfig>();
    const auto settings = SettingsAs<AppsflyerAnalyticsSettings>();
    if (!settings)
        return;
    const Ref<AppsFlyerAnalytics> receiver = Instantiate(settings->AppsflyerPrefab);
    // Otherwise a scene change would destroy the object that takes the callbacks.
    receiver->GetSceneObject().KeepAcrossScenes();
    // The receiver is handed over before Start, so that it is in place for the first answer.
    Service<AttributionService>().Initialize(config->AppsFlyerDevKey, config->AppleAppID, receiver);
    Service<AttributionService>().Start();
}

void AppsflyerAnalyticsImplementation::SendPurchase(const AnalyticsPurchaseInfo& info) {
    Service<AttributionService>().SendEvent(PurchaseEventName, {{"af_revenue", info.LocalizedPriceString},
                                                                {"af_currency", info.Currency},
                                                                {"af_quantity", ToText(info.Quantity)},
                                                                {"af_content_id", info.ProductId},
                                                                {"af_receipt_id", info.TransactionId}});
}

std::unique_ptr<IAnalyticsImplementation> AppsflyerAnalyticsSettings::NewImplementation() const {
    return std::make_unique<AppsflyerAnalyticsImplementation>();
}

} // namespace framework
