// What is remembered of the player's levels.
// StatisticsManager, which keeps these records, is in framework/player/statistics_manager.h.
#pragma once

#include "framework/save/tolmira_save_data.h"
#include "framework/state/level_source.h"
#include "framework/values/changeable_value.h"

namespace framework {

// None comes first, so a value-initialised AdType means no ad.
enum class AdType { None, Interstitial, Rewarded, Banner };
BOOST_DESCRIBE_ENUM(AdType, None, Interstitial, Rewarded, Banner)

/// The best result in one level.
struct CommonLevelSaveInfo {
    // Reaches 1 for a full result, as in CompletedDefault.
    float Progress = 0;
    bool IsCompleted = false;
    float Time = 0;

    static CommonLevelSaveInfo Empty() { return {}; }
    // The braces fill the fields in their declared order, progress 1 and completed, and leave Time
    // at 0. Reordering the fields would change the meaning.
    static CommonLevelSaveInfo CompletedDefault() { return {1, true}; }

    /// By completion, then by progress.
    int CompareTo(const CommonLevelSaveInfo& other) const {
        // Completion outweighs progress: a completed level at 0.4 against an uncompleted one at
        // 0.9 gives 1. Progress decides when both flags agree, and Time takes no part.
        return IsCompleted == other.IsCompleted ? MathUtils::CompareFloat(Progress, other.Progress)
               : IsCompleted                    ? 1
                                                : -1;
    }

    BOOST_DESCRIBE_CLASS(CommonLevelSaveInfo, (), (Progress, IsCompleted, Time), (), ())
};

// The statistics are static, so they can be read without an instance, and the overrides of any
// instance change them for all.
class CommonStatisticsManagerData : public TolmiraSaveData {
public:
    using Progresses = OrderedMap<std::string, CommonLevelSaveInfo>;

    // The optional tells an absence of records from a map that is present but empty.
    static inline AppStatic<std::optional<Progresses>> LevelsProgress;
    // The wrapped counters are changed through SetValue, while the plain ints beside them are
    // assigned directly.
    static inline AppStatic<ChangeableValue<int>> CompletedLevelsCount;
    static inline AppStatic<int> CompletedBonusLevelsCount, StartedLevelsCount;
    static inline AppStatic<bool> IsFirstLocationStarted;
    static inline AppStatic<ChangeableValue<int>> BattlesCount;
    static inline AppStatic<int> CurrentLocationIndex, CompletedLocationCount, CurrentLocationLevelIndex;
    static inline AppStatic<int> OpenedGettingSkinsScreenCount;
    static inline AppStatic<AdType> LastAdType;
    static inline AppStatic<std::string> LastAdPlacement;
    static inline AppStatic<CurrentLevelAnalyticsInfo> LastLevelAnalyticsInfo;
    // Without a value there is no name at all, which differs from an empty name.
    static inline AppStatic<ChangeableValueObject<std::optional<std::string>>> PlayerName;

    // Ordinary and bonus levels are counted apart and added on demand, so no stored total has to
    // be kept in step: 12 and 3 give 15.
    static int FullCompletedLevelsCount() { return CompletedLevelsCount->Value() + *CompletedBonusLevelsCount; }

    void SaveMigrate() override;
    void LoadFinish() override;

    BOOST_DESCRIBE_CLASS(CommonStatisticsManagerData, (),
                         (LevelsProgress, CompletedLevelsCount, CompletedBonusLevelsCount, StartedLevelsCount,
                          IsFirstLocationStarted, BattlesCount, CurrentLocationIndex, CompletedLocationCount,
                          CurrentLocationLevelIndex, OpenedGettingSkinsScreenCount, LastAdType, LastAdPlacement,
                          LastLevelAnalyticsInfo, PlayerName),
                         (), ())
};

} // namespace framework
