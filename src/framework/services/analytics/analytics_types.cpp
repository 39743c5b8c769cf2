/*
 * Adds the assets and the scene component of analytics to the type registry. The implementations
 * of the back-ends are not in the list, because NewImplementation of their settings creates them
 * in code.
 */
#include "framework/services/analytics/analytics_types.h"

#include "engine/assets/type_registry.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/attribution_analytics.h"
#include "framework/services/analytics/event_analytics.h"
#include "framework/services/analytics/log_analytics.h"
#include "framework/services/analytics/social_analytics.h"

namespace framework {

void RegisterAnalyticsTypes(TypeRegistry& types) {
    types.Add<AnalyticsConfig, AppmetricaAnalyticsConfig, AppmetricaAnalyticsSettings, AppsFlyerAnalytics,
              AppsFlyerAnalyticsConfig, AppsflyerAnalyticsSettings, FacebookAnalyticsSettings,
              EditorAnalyticsSettings>();
}

} // namespace framework
