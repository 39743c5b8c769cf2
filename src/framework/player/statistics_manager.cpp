/*
 * Keeps the best result of each level in the save, fills in a missing player name and raises
 * events for listeners. Initialize has to come first, since saving and resetting both forward to
 * the _specificInstance that it sets. SaveLevelProgress reads the old result through
 * ProgressForLevel to decide whether the new one replaces it. When the save holds no level
 * results, they are rebuilt from the current location and level.
 */
#include "framework/player/statistics_manager.h"

#include "framework/settings/config_registry.h"
#include "framework/state/game_container.h"

namespace framework {

using Data = CommonStatisticsManagerData;

namespace {

/// The saved progress of every level; Initialize makes sure of it.
auto& LevelsProgress() {
    auto& progress = *Data::LevelsProgress;
    if (!progress)
        progress.emplace();
    return *progress;
}

} // namespace

void StatisticsManager::Initialize() {
    TolmiraSave::Instance();
    Ref<StatisticsConfig> config = GetConfig<StatisticsConfig>();
    _specificInstance = config ? config->GetSpecificStatistics() : DummyStatisticsConfigImpl().SpecificStatistics();
    for (ChangeableValue<int>* count : {&*Data::BattlesCount, &*Data::CompletedLevelsCount})
        count->OnValueChangedEvent.Add(this, [this] { OnConditionRefresh.Raise(); });
    Data::PlayerName->OnValueChangedEvent.Add(this, &StatisticsManager::CheckPlayerName);
    // The event reports only later changes, so the name already in the save is checked here.
    CheckPlayerName(Data::PlayerName->Value());
    LevelsProgress(); // a save from an older version may lack it

    _specificInstance->InitializeSpecific();
    // Comes after InitializeSpecific because each rebuilt level is also sent to _specificInstance.
    if (LevelsProgress().empty() && *ILevelSource::Current)
        CompleteEarlierLevels(**ILevelSource::Current);
    _specificInstance->PostInitializeSpecific();
}

// Setting the fallback changes the value, which brings the event back here with a name that is not
// empty; that second pass raises OnPlayerNameChanged.
void StatisticsManager::CheckPlayerName(const std::optional<std::string>& name) {
    const std::string fallback = GameContainer::Instance()->GetTextsSettings()->PlayerDefaultNameTranslate();
    if (name.value_or("").empty() && !fallback.empty())
        Data::PlayerName->SetValue(fallback);
    else
        OnPlayerNameChanged.Raise();
}

// With location index 2 and level index 3, all levels of locations 0 and 1 and the first three of
// location 2 are saved as completed.
void StatisticsManager::CompleteEarlierLevels(ILevelSource& levels) {
    // The locations come round again after the last, and from there on hold no level that was not met before.
    std::set<std::vector<std::string>> seen;
    for (int location = 0; location <= *Data::CurrentLocationIndex; ++location) {
        const std::vector<std::string> names = levels.LevelNames(location);
        if (location < *Data::CurrentLocationIndex && !seen.insert(names).second)
            break;
        const int done =
            location < *Data::CurrentLocationIndex ? INT_MAX : std::max(0, *Data::CurrentLocationLevelIndex);
        for (const std::string& name : names | std::views::take(done))
            SaveLevelProgress(name, CommonLevelSaveInfo::CompletedDefault());
    }
}

void StatisticsManager::SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress) {
    if (progress.CompareTo(ProgressForLevel(levelName)) == 1)
        LevelsProgress()[levelName] = progress;
    _specificInstance->SaveLevelProgress(levelName, progress);
}

CommonLevelSaveInfo StatisticsManager::ProgressForLevel(const std::string& levelName) const {
    const CommonLevelSaveInfo* stored = LevelsProgress().Find(levelName);
    return stored ? CommonLevelSaveInfo{Clamp01(stored->Progress), stored->IsCompleted, stored->Time}
                  : CommonLevelSaveInfo::Empty();
}

void StatisticsManager::ResetLevelsProgress() {
    // The indices go back to 0 along with the results; otherwise the next Initialize would find
    // the results empty and mark the earlier levels as completed again.
    LevelsProgress().clear();
    *Data::CurrentLocationIndex = *Data::CurrentLocationLevelIndex = 0;
    _specificInstance->ResetLevelsProgress();
}

} // namespace framework
