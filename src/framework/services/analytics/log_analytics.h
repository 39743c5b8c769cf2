// A back-end for development, which writes what it is sent to the log.
#pragma once

#include "framework/services/analytics/analytics_implementation.h"

namespace framework {

// Keeps no buffer and needs no start, so it leaves Initialize and ForceSendAll to the base class.
class EditorAnalyticsImplementation : public IAnalyticsImplementation {
public:
    // The manager tests this against the sender's mask, so a mask without a matching flag keeps
    // the event out of the log.
    AnalyticsType Type() const override { return AnalyticsType::Editor; }
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SendPurchase(const AnalyticsPurchaseInfo& info) override;
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info) override;
};

// Has no fields to set: it serves only to create the implementation.
class EditorAnalyticsSettings : public AnalyticsSettingsBase {
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override;

    BOOST_DESCRIBE_CLASS(EditorAnalyticsSettings, (AnalyticsSettingsBase), (), (), ())
};

} // namespace framework
