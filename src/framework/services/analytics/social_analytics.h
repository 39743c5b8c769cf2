// The back-end of the social network, which is only told that the game was opened.
#pragma once

#include "framework/services/analytics/analytics_implementation.h"

namespace framework {

class FacebookAnalytics : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Facebook; }
    void Initialize() override;
};

class FacebookAnalyticsSettings : public AnalyticsSettingsBase {
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override;

    BOOST_DESCRIBE_CLASS(FacebookAnalyticsSettings, (AnalyticsSettingsBase), (), (), ())
};

} // namespace framework
