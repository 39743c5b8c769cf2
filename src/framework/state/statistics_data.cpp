/*
 * Fills the player's statistics from older save keys and bounds the loaded counters. Both methods
 * write static fields, so the result is shared by all instances. Migration reads one old key for
 * each value, and the bounding step holds the counters between 0 and LargestCount.
 */
#include "framework/state/statistics_data.h"

namespace framework {

// The key strings name values already stored, so their spelling must stay, mixed case included.
// CompletedLocationCount has no key here and copies the index read just before it, so it must come
// after: an old index of 3 gives 3 completed locations.
void CommonStatisticsManagerData::SaveMigrate() {
    *LevelsProgress = LegacyIfAny<Progresses>("common_levels_progress");
    CompletedLevelsCount->SetValue(Legacy<int>("completed_levels_count"));
    *CompletedBonusLevelsCount = Legacy<int>("completed_bonus_levels_count");
    *StartedLevelsCount = Legacy<int>("started_levels_count");
    BattlesCount->SetValue(Legacy<int>("battles_count"));
    *CurrentLocationIndex = Legacy<int>("current_location_index");
    *CurrentLocationLevelIndex = Legacy<int>("current_location_level_index");
    *OpenedGettingSkinsScreenCount = Legacy<int>("opened_getting_skins_screen_count");
    *LastAdType = Legacy<AdType>("last_ad_type");
    *LastAdPlacement = Legacy<std::string>("last_ad_placement");
    *LastLevelAnalyticsInfo = Legacy<CurrentLevelAnalyticsInfo>("current_Level_Analytics_Info");
    PlayerName->SetValue(Legacy<std::string>("player_name"));
    *CompletedLocationCount = *CurrentLocationIndex;
}

void CommonStatisticsManagerData::LoadFinish() {
    // The indexes are checked against the locations by the statistics manager, which knows them.
    KeepWithin("CompletedLevelsCount", *CompletedLevelsCount, 0, LargestCount);
    KeepWithin("BattlesCount", *BattlesCount, 0, LargestCount);
    // The list holds pointers to plain ints, so the two ChangeableValue counters are handled
    // apart, above. Its type is deduced from the first entry, and a new first entry must spell out
    // std::pair too.
    for (const auto& [name, count] : {std::pair{"CompletedBonusLevelsCount", &*CompletedBonusLevelsCount},
                                      {"StartedLevelsCount", &*StartedLevelsCount},
                                      {"CurrentLocationIndex", &*CurrentLocationIndex},
                                      {"CompletedLocationCount", &*CompletedLocationCount},
                                      {"CurrentLocationLevelIndex", &*CurrentLocationLevelIndex},
                                      {"OpenedGettingSkinsScreenCount", &*OpenedGettingSkinsScreenCount}})
        KeepWithin(name, *count, 0, LargestCount);
}

} // namespace framework
