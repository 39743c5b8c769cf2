/*
 * Tells the social network that the game was opened, at once if its SDK is ready and otherwise
 * from a callback after the SDK's initialization.
 */
#include "framework/services/analytics/social_analytics.h"

namespace framework {

namespace {

void ReportActivation() {
    SocialNetworkService& network = Service<SocialNetworkService>();
    // Checked again, because the callback may also follow an initialization that failed.
    if (network.IsInitialized())
        network.ActivateApp();
    else
        LogInfo("Failed to Initialize the Facebook SDK");
}

} // namespace

void FacebookAnalytics::Initialize() {
    SocialNetworkService& network = Service<SocialNetworkService>();
    if (network.IsInitialized())
        network.ActivateApp();
    else
        network.Initialize(&ReportActivation);
}

std::unique_ptr<IAnalyticsImplementation> FacebookAnalyticsSettings::NewImplementation() const {
    return std::make_unique<FacebookAnalytics>();
}

} // namespace framework
