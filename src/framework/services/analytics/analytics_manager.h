#pragma once

#include "framework/runtime/singleton.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/services/analytics/analytics_implementation.h"
#include "framework/services/analytics/analytics_keys.h"
#include "framework/utils/safe_dictionary.h"

namespace framework {

class AnalyticsConfig : public Asset {
public:
    /// The back-ends to run, in sending order.
    std::vector<Required<AnalyticsSettingsBase>> AvailableAnalytics;
    Ref<AnalyticsSettingsBase> EditorSettings;

    int AnalyticsCount() const { return static_cast<int>(AvailableAnalytics.size()); }

    BOOST_DESCRIBE_CLASS(AnalyticsConfig, (Asset), (AvailableAnalytics, EditorSettings), (), ())
};

class AnalyticsSaveData : public TolmiraSaveData {
public:
    static inline AppStatic<SafeDictionary<std::string, bool>> SentEvents;

    /// True only the first time that this installation asks for `key`.
    static bool TrySend(const std::string& key) { return !std::exchange(SentEvents->GetValueSave(key), true); }

    BOOST_DESCRIBE_CLASS(AnalyticsSaveData, (), (SentEvents), (), ())
};

/// The one way out for analytics: hands each event to the back-ends that its mask selects, in their configured order.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    void Initialize() override;

    bool ShouldIncludeEditor() const { return static_cast<bool>(_config->EditorSettings); }

    /// As in `SendEvent("rate_us", {{"show_reason", reason}, {"stars", 5}})`.
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                   AnalyticsType types = AnalyticsType::CustomEvents);
    /// An event with no parameters, which back-ends tell from one with an empty map.
    void SendEvent(const std::string& eventName, AnalyticsType types = AnalyticsType::CustomEvents);
    void SendPurchase(const AnalyticsPurchaseInfo& info, AnalyticsType types);
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info);
    /// Has every back-end flush its buffer.
    void ForceSendAllEvents();

private:
    template <class Send>
    void ForEachSelected(AnalyticsType types, Send send) {
        for (IAnalyticsImplementation* backEnd : _currentImplementations)
            if (HasAnyFlag(types, backEnd->Type()))
                send(*backEnd);
    }
    void HandleApplicationPause(bool isPaused);

    Ref<AnalyticsConfig> _config;
    std::vector<IAnalyticsImplementation*> _currentImplementations;
};

} // namespace framework
