/*
 * Finds the player's level within a location, numbers the levels and tells analytics when a
 * location starts or finishes. The position and the count of completed locations come from the
 * shared statistics.
 */
#include "framework/levels/common_location_info.h"

#include "framework/services/analytics/analytics_manager.h"
#include "framework/state/statistics_data.h"

namespace framework {

namespace Keys = AnalyticsKeys::Levels;

TaskOf<Ref<CommonLevel>> CommonLevelInfo::LoadAsync() {
    co_await LevelPrefabAsset.LoadAsyncTask();
    co_return Load();
}

// Wraps around: position 12 of 5 levels gives index 2. An empty list would divide by zero, which
// Validate rules out.
std::shared_ptr<CommonLevelInfo> CommonLocationInfo::CurrentLevel() const {
    return LevelInfos[std::abs(*CommonStatisticsManagerData::CurrentLocationLevelIndex % LevelCount())];
}

// With two locations completed, "a" gives "a_3". Start and finish match only if the count is
// raised after the finish.
std::string CommonLocationInfo::EventId() const {
    return FormatText("{0}_{1}", AnalyticsId, *CommonStatisticsManagerData::CompletedLocationCount + 1);
}

void CommonLocationInfo::LocationStart() const {
    AnalyticsManager::Instance()->SendEvent(Keys::LocationStart, {{Keys::Parameters::LocationId, EventId()}});
}

void CommonLocationInfo::LocationFinished() const {
    AnalyticsManager::Instance()->SendEvent(Keys::LocationFinish, {{Keys::Parameters::LocationId, EventId()}});
}

void CommonLocationInfo::Refresh(int& number) {
    for (const auto& level : LevelInfos)
        level->Number = ++number;
}

void CommonLocationInfo::Validate() const {
    if (LevelInfos.empty() || std::ranges::count(LevelInfos, nullptr) > 0)
        throw ContentError("a location needs at least one level, and none may be null");
}

} // namespace framework
