/*
 * Starts the configured back-ends and hands each event, purchase or ad revenue to those whose type
 * is in the mask. Initialize builds the list that every send walks, so whatever is sent before it
 * reaches nobody. Going into pause flushes all back-ends.
 */
#include "framework/services/analytics/analytics_manager.h"

#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/settings/config_registry.h"

namespace framework {

void AnalyticsManager::Initialize() {
    _config = GetConfig<AnalyticsConfig>();
    MainGameMonoBehavour::Instance()->ApplicationPauseEvent.Add(this, &AnalyticsManager::HandleApplicationPause);
    // Only addresses are kept, so the settings must go on holding their implementations while the
    // manager is in use. The list is complete before the first back-end starts.
    for (const auto& settings : _config->AvailableAnalytics)
        _currentImplementations.push_back(&settings->Implementation());
    for (IAnalyticsImplementation* backEnd : _currentImplementations)
        backEnd->Initialize();
}

void AnalyticsManager::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                                 AnalyticsType types) {
    ForEachSelected(types, [&](IAnalyticsImplementation& backEnd) { backEnd.SendEvent(eventName, parameters); });
}

void AnalyticsManager::SendEvent(const std::string& eventName, AnalyticsType types) {
    ForEachSelected(types, [&](IAnalyticsImplementation& backEnd) { backEnd.SendEvent(eventName); });
}

void AnalyticsManager::SendPurchase(const AnalyticsPurchaseInfo& info, AnalyticsType types) {
    ForEachSelected(types, [&](IAnalyticsImplementation& backEnd) { backEnd.SendPurchase(info); });
}

void AnalyticsManager::SendAdRevenue(const AnalyticsAdRevenueInfo& info) {
    ForEachSelected(AnalyticsType::Firebase | AnalyticsType::Appsflyer,
                    [&](IAnalyticsImplementation& backEnd) { backEnd.SendAdRevenue(info); });
}

void AnalyticsManager::ForceSendAllEvents() {
    for (IAnalyticsImplementation* backEnd : _currentImplementations)
        backEnd->ForceSendAll();
}

void AnalyticsManager::HandleApplicationPause(bool isPaused) {
    // A paused mobile app may be ended without further notice, so buffered events go out now;
    // resuming needs nothing.
    if (isPaused)
        ForceSendAllEvents();
}

} // namespace framework
