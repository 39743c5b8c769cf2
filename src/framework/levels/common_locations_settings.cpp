/*
 * Turns the player's position, a location index and a level index within it, into records.
 * Tutorial locations come first and are played once; the normal ones follow and repeat without
 * end. The position itself lives in the statistics, and CurrentLocation moves it on when the
 * levels of a location are used up. The lookups by number and name work on a flat list of all
 * levels in play order.
 */
#include "framework/levels/common_locations_settings.h"

#include "framework/state/statistics_data.h"

namespace framework {

namespace {

using Statistics = CommonStatisticsManagerData;

int CountLevels(const CommonLocationsSettings::Locations& locations) {
    int count = 0;
    for (const auto& location : locations)
        count += location->LevelCount();
    return count;
}

} // namespace

int CommonLocationsSettings::TutorialLevelsCount() const {
    return CountLevels(_tutorialLocationInfos);
}

int CommonLocationsSettings::LevelsCount() const {
    return TutorialLevelsCount() + CountLevels(_locationInfos);
}

bool CommonLocationsSettings::IsTutorialSequence() const {
    return *Statistics::CurrentLocationIndex < std::ssize(_tutorialLocationInfos);
}

// With 2 tutorial and 3 normal locations, index 7 gives (7 - 2) % 3, the normal location at 2. The
// absolute value keeps a negative index within the list.
std::shared_ptr<CommonLocationInfo> CommonLocationsSettings::LocationByIndex(int index) const {
    const auto tutorials = std::ssize(_tutorialLocationInfos);
    if (index >= 0 && index < tutorials)
        return _tutorialLocationInfos[index];
    return _locationInfos[std::abs(index - tutorials) % std::ssize(_locationInfos)];
}

// More than a getter: once the level index reaches the location's count, the call changes the
// statistics and sends two events.
std::shared_ptr<CommonLocationInfo> CommonLocationsSettings::CurrentLocation() const {
    auto location = LocationByIndex(*Statistics::CurrentLocationIndex);
    if (*Statistics::CurrentLocationLevelIndex < location->LevelCount())
        return location;

    *Statistics::CurrentLocationLevelIndex = 0;
    location->LocationFinished();
    // Raised between the two events because EventId contains this count: the finish must carry the
    // old number and the start the new one.
    ++*Statistics::CompletedLocationCount;
    location = LocationByIndex(++*Statistics::CurrentLocationIndex);
    location->LocationStart();
    return location;
}

std::shared_ptr<CommonLocationInfo> CommonLocationsSettings::NextLocation() const {
    return LocationByIndex(*Statistics::CurrentLocationIndex + 1);
}

std::vector<LocatedLevel> CommonLocationsSettings::LevelsInPlayOrder() const {
    std::vector<LocatedLevel> levels;
    for (const Locations* locations : {&_tutorialLocationInfos, &_locationInfos})
        for (const auto& location : *locations)
            for (const auto& level : location->LevelInfos)
                levels.push_back({location, level});
    return levels;
}

// Compares addresses, not names, so a copy of a record is not found and gives 0.
int CommonLocationsSettings::LevelNumber(const CommonLocationInfo& location, const CommonLevelInfo& level) const {
    const auto levels = LevelsInPlayOrder();
    const auto found = std::ranges::find_if(
        levels, [&](const LocatedLevel& at) { return at.Location.get() == &location && at.Level.get() == &level; });
    return found == levels.end() ? 0 : static_cast<int>(found - levels.begin()) + 1;
}

std::optional<LocatedLevel> CommonLocationsSettings::LevelInfoByNumber(int number) const {
    if (number < 1)
        return std::nullopt;
    // Numbers past the end repeat the normal levels. With 3 tutorial and 10 normal levels, number
    // 15 has index 14 and gives 3 + 11 % 10 = 4, the second normal level.
    const int index = number - 1, tutorials = TutorialLevelsCount();
    return LevelsInPlayOrder()[index < tutorials ? index
                                                 : tutorials + (index - tutorials) % CountLevels(_locationInfos)];
}

std::optional<LocatedLevel> CommonLocationsSettings::LevelInfoByName(std::string_view levelName) const {
    std::optional<LocatedLevel> found;
    // The visit cannot be stopped early, so the check keeps the first match.
    ForeachLocation([&](const LocatedLevel& at) {
        if (!found && at.Level->Name == levelName)
            found = at;
    });
    return found;
}

void CommonLocationsSettings::ForeachLocation(const std::function<void(const LocatedLevel&)>& visit) const {
    auto levels = LevelsInPlayOrder();
    // Puts the normal levels before the tutorial ones, so a name found in both leads to the normal
    // level.
    std::ranges::rotate(levels, levels.begin() + TutorialLevelsCount());
    std::ranges::for_each(levels, visit);
}

void CommonLocationsSettings::Refresh() {
    int number = 0;
    for (const Locations* locations : {&_tutorialLocationInfos, &_locationInfos})
        for (const auto& location : *locations)
            location->Refresh(number);
}

// Tutorials may be missing altogether, but LocationByIndex divides by the number of normal
// locations.
void CommonLocationsSettings::Validate() const {
    if (_locationInfos.empty())
        throw ContentError("there must be at least one normal location");
    if (std::ranges::count(_tutorialLocationInfos, nullptr) + std::ranges::count(_locationInfos, nullptr) > 0)
        throw ContentError("a location may not be null");
}

} // namespace framework
