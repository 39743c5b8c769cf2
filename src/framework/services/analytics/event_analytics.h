// The back-end of the event-analytics service, which takes every plain event and the revenue of purchases.
#pragma once

#include "framework/services/analytics/analytics_implementation.h"

namespace framework {

class AppmetricaAnalyticsConfig : public Asset {
public:
    const std::string& ApiKey() const { return _apiKey; }

private:
    std::string _apiKey;

    BOOST_DESCRIBE_CLASS(AppmetricaAnalyticsConfig, (Asset), (), (), (_apiKey))
};

class AppmetricaAnalyticsImplementation : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Appmetrica; }
    void Initialize() override;
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void ForceSendAll() override;
    void SendPurchase(const AnalyticsPurchaseInfo& info) override;
};

class AppmetricaAnalyticsSettings : public AnalyticsSettingsBase {
public:
    /// For a binding of the service that needs an object in the scene.
    Ref<SceneObject> Prefab;

private:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override;

    BOOST_DESCRIBE_CLASS(AppmetricaAnalyticsSettings, (AnalyticsSettingsBase), (Prefab), (), ())
};

} // namespace framework
