// The back-end of the attribution service, which takes only purchases, and the object that the service calls back.
#pragma once

#include "framework/services/analytics/analytics_implementation.h"

namespace framework {

class AppsFlyerAnalyticsConfig : public Asset {
public:
    std::string AppsFlyerDevKey;
    std::string AppleAppID;
    std::string AndroidPackageName;

    BOOST_DESCRIBE_CLASS(AppsFlyerAnalyticsConfig, (Asset), (AppsFlyerDevKey, AppleAppID, AndroidPackageName), (), ())
};

/// Passes the service's attribution data and deep links on to whoever in the game wants them.
class AppsFlyerAnalytics : public Component, public IAttributionReceiver {
public:
    static inline AppStatic<Event<const AnalyticsParameters&>> OnConversionDataFetch;
    static inline AppStatic<Event<const std::string&>> OnDeepLinkFetch;

    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string&) override {}
    void OnAppOpenAttribution(const std::string& data) override { OnConversionDataSuccess(data); }
    void OnAppOpenAttributionFailure(const std::string&) override {}

private:
    void WhenCreated() override;
    void HandleDeepLink(const AttributionService::DeepLink& link);

    BOOST_DESCRIBE_CLASS(AppsFlyerAnalytics, (Component), (), (), ())
};

class AppsflyerAnalyticsImplementation : public IAnalyticsImplementation {
public:
    static constexpr const char* PurchaseEventName = "af_purchase";

    AnalyticsType Type() const override { return AnalyticsType::Appsflyer; }
    void Initialize() override;
    void SendPurchase(const AnalyticsPurchaseInfo& info) override;
};

class AppsflyerAnalyticsSettings : public AnalyticsSettingsBase {
public:
    Required<AppsFlyerAnalytics> AppsflyerPrefab;

private:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override;

    BOOST_DESCRIBE_CLASS(AppsflyerAnalyticsSettings, (AnalyticsSettingsBase), (AppsflyerPrefab), (), ())
};

} // namespace framework
