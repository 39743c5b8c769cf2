// The tuning of one fever meter, and the saved number of fevers left under each key.
#pragma once

#include "framework/runtime/time_update_type.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/utils/safe_dictionary.h"

namespace framework {

/// The fevers left, by the key of the settings that count them.
class FeverModeSettingsSaveData : public TolmiraSaveData {
public:
    static inline AppStatic<SafeDictionary<std::string, int>> ActivationCount;

    BOOST_DESCRIBE_CLASS(FeverModeSettingsSaveData, (TolmiraSaveData), (ActivationCount), (), ())
};

class FeverModeSettings : public Asset {
public:
    bool IsAutoActive = false;
    /// The fevers there are, when none are counted under the key yet.
    int MaxActivationCount = 0;
    /// The full meter; above 0.
    float MaxValue = 0;
    float DefaultAddValue = 0;
    float ValueDecreasePerSecond = 0;
    /// Whether a full meter still drains.
    bool CanDecreaseOnMax = false;
    float FeverDuration = 0;
    /// `Unscaled` runs the fever on real time, anything else on game time.
    TimeUpdateType DurationUpdateType = TimeUpdateType::Default;
    GameImpactInfo ReadyActivateImpact, ActivateImpact, FinishImpact;
    /// Under which the fevers left are saved; with none, each model starts with the maximum.
    std::string SaveKey;

    /// The saved count, stored as the maximum where there is none yet.
    int InitializeActivationCount() const;
    void TrySaveActivationCount(int count) const;
    void ResetActivationCount() const { TrySaveActivationCount(MaxActivationCount); }
    bool IsCorrectActivationKey() const { return !SaveKey.empty(); }

    void WhenLoaded() override;

private:
    BOOST_DESCRIBE_CLASS(FeverModeSettings, (Asset),
                         (IsAutoActive, MaxActivationCount, MaxValue, DefaultAddValue, ValueDecreasePerSecond,
                          CanDecreaseOnMax, FeverDuration, DurationUpdateType, ReadyActivateImpact, ActivateImpact,
                          FinishImpact, SaveKey),
                         (), ())
};

} // namespace framework
