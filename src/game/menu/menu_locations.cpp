/*
 * Builds the menu's pages and works out which one the player is on. The constructor makes a page
 * for each normal location, checks the saved repeat against them, and only then rebuilds the page
 * of a repeat in progress, which relies on that check. Afterwards RefreshLevels updates the
 * completion flags and picks the first uncompleted page, or begins the next repeat if there is
 * none. The progress lives in the static values of MenuSaveData and Statistics, not in the object.
 */
#include "game/menu/menu_locations.h"

#include "engine/assets/localization.h"
#include "framework/player/statistics_manager.h"
#include "framework/utils/list_utills.h"
#include "game/buildings/building.h"

namespace game {

using Statistics = CommonStatisticsManagerData;

MenuLocations::MenuLocations(Ref<CommonLocationsSettings> settings, std::string nameFormat)
    : _settings(std::move(settings)), _nameFormat(std::move(nameFormat)) {
    for (int index = 0; index < NormalCount(); ++index) {
        const CommonLocationInfo& location = *_settings->LocationInfos()[index];
        Put(index, location, index + 1, location.LocationName);
    }
    KeepRepeatsWithinTheLocations();
    if (*MenuSaveData::ExtendMenuIndex != MenuSaveData::None)
        CreateExtendLocation();
}

void MenuLocations::KeepRepeatsWithinTheLocations() const {
    const auto isLocation = [this](int index) { return index >= 0 && index < NormalCount(); };
    if (std::optional<std::vector<int>>& queue = *MenuSaveData::NextExtendLocations) {
        if (std::erase_if(*queue, [&](int index) { return !isLocation(index); }) > 0)
            LogWarning("MenuLocations: the saved repeats named locations that do not exist; they are left out");
    }
    // With both indexes at None, BeginNextRepeat treats the next repeat as a first one and
    // shuffles a new queue. ExtendRepeatCount is kept, so that refill still moves on to a new
    // cycle.
    if (*MenuSaveData::ExtendMenuIndex != MenuSaveData::None && !isLocation(*MenuSaveData::ExtendLocationIndex)) {
        LogWarning("MenuLocations: the saved repeat of location {} names none of the {} locations; the repeats begin "
                   "anew",
                   *MenuSaveData::ExtendLocationIndex, NormalCount());
        *MenuSaveData::ExtendMenuIndex = *MenuSaveData::ExtendLocationIndex = MenuSaveData::None;
    }
}

int MenuLocations::RefreshLevels() {
    const std::optional<int> uncompleted = FindUncompleted();
    const int index = uncompleted ? *uncompleted : BeginNextRepeat();
    // Read after BeginNextRepeat, which may have set it. The statistic names the location played,
    // not its page: with 2 tutorial and 5 normal locations, a repeat of location 1 is on page 5
    // but stores 2 + 1 = 3.
    const bool isRepeating = *MenuSaveData::ExtendMenuIndex != MenuSaveData::None;
    *Statistics::CurrentLocationIndex = TutorialCount() + (isRepeating ? *MenuSaveData::ExtendLocationIndex : index);
    return index;
}

std::optional<int> MenuLocations::FindUncompleted() {
    std::optional<int> found;
    // Runs on after a find, because the flags of the later pages need refreshing too. The map is
    // ordered by index, so the first find is the lowest page.
    for (auto& [index, location] : _allLocations) {
        for (MenuLevelInfo& level : location.LevelInfos)
            level.IsCompleted = StatisticsManager::Instance()->IsLevelComplete(level.LevelInfo->Name);
        if (found || location.IsLocationCompleted())
            continue;
        found = index;
        // A location without levels counts as completed and was skipped above, so front() has an
        // element.
        if (!location.LevelInfos.front().IsCompleted)
            *Statistics::CurrentLocationLevelIndex = 0;
    }
    return found;
}

int MenuLocations::BeginNextRepeat() {
    const bool isFirst = *MenuSaveData::ExtendLocationIndex == MenuSaveData::None;
    // The first repeat adds a page and later ones overwrite it. With 5 normal locations both cases
    // give 5: Count() is 5 before the first repeat and 6 afterwards.
    const int index = isFirst ? Count() : Count() - 1;
    std::optional<std::vector<int>>& queue = *MenuSaveData::NextExtendLocations;
    if (isFirst || !queue || queue->empty())
        FillExtendLocations(index, *Statistics::CurrentLocationIndex - TutorialCount());
    // Still empty after a refill means that there are no normal locations.
    if (!queue || queue->empty())
        throw std::logic_error("there is no location to extend the campaign with");

    *MenuSaveData::ExtendLocationIndex = queue->front();
    queue->erase(queue->begin());
    *Statistics::CurrentLocationLevelIndex = 0;
    // Must follow the erase, as the page's number depends on how many repeats are left in the
    // queue.
    CreateExtendLocation();
    return index;
}

void MenuLocations::FillExtendLocations(int menuIndex, int lastLocationIndex) const {
    std::vector<int> queue;
    queue.reserve(static_cast<std::size_t>(NormalCount()));
    for (int index = 0; index < NormalCount(); ++index)
        queue.push_back(index);
    ListUtills::Shuffle(queue);
    // Keeps the location just played from opening the new cycle; a lone location has to follow
    // itself.
    if (queue.size() > 1 && queue.front() == lastLocationIndex)
        std::swap(queue.front(), queue[Random::Range(1, NormalCount())]);

    *MenuSaveData::NextExtendLocations = std::move(queue);
    *MenuSaveData::ExtendMenuIndex = menuIndex;
    // The count starts at None, which is -1, so the first fill makes it cycle 0.
    ++*MenuSaveData::ExtendRepeatCount;
}

void MenuLocations::CreateExtendLocation() {
    const int cycle = *MenuSaveData::ExtendRepeatCount;
    CommonLocationInfo location = *_settings->LocationInfos().at(*MenuSaveData::ExtendLocationIndex);
    // Under names of their own, the levels' results are recorded anew in each cycle.
    for (std::shared_ptr<CommonLevelInfo>& level : location.LevelInfos) {
        // The copied location still shares its levels with the settings, so each level is copied
        // before it is renamed.
        level = std::make_shared<CommonLevelInfo>(*level);
        level->Name += FormatText("_{0}", cycle);
    }

    std::string name = location.LocationName;
    if (const auto local = LocalLocationInfoImpl::Of(location); local && !local->FakeNames().empty())
        name = local->FakeNames()[ListUtills::ClampIndexCircle(local->FakeNames(), cycle)];
    const std::optional<std::vector<int>>& queue = *MenuSaveData::NextExtendLocations;
    // Numbers run on from the normal pages. With 5 locations, cycle 0 opens with 4 left in the
    // queue, 5 * 2 - 4 = 6, and closes at 10; cycle 1 opens at 5 * 3 - 4 = 11.
    const int number = NormalCount() * (cycle + 2) - (queue ? ListUtills::Count(*queue) : 0);
    Put(*MenuSaveData::ExtendMenuIndex, std::move(location), number, name);
}

void MenuLocations::Put(int index, CommonLocationInfo location, int number, const std::string& name) {
    location.LocationName = FormatText(_nameFormat, number, Translate(name));
    // Emptied first, or a repeat would add its levels to those of the one it replaces. The new
    // flags stay false until FindUncompleted reads the statistics.
    MenuLocationInfo& entry = _allLocations[index] = {};
    for (const auto& level : location.LevelInfos)
        entry.LevelInfos.push_back({level});
    entry.LocationInfo = std::make_shared<CommonLocationInfo>(std::move(location));
}

} // namespace game
