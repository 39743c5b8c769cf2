// The records that it keeps are in framework/state/statistics_data.h, a layer lower, as the game state reads them too.
#pragma once

#include "framework/player/specific_statistics.h"
#include "framework/runtime/game_state_manager.h"

namespace framework {

/// Keeps each level's best result and the player's name. Conditions hear when the battle or level count changes.
class StatisticsManager : public Singleton<StatisticsManager>, public IConditionController {
public:
    Event<> OnPlayerNameChanged;

    void Initialize() override;

    /// Keeps the better of this result and the stored one. The game's own statistics get it either way.
    void SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress);
    CommonLevelSaveInfo ProgressForLevel(const std::string& levelName) const;
    bool IsLevelComplete(const std::string& levelName) const { return ProgressForLevel(levelName).IsCompleted; }
    /// Also returns to the first level; the counters stay.
    void ResetLevelsProgress();
    int FullCompletedLevelsCount() const { return CommonStatisticsManagerData::FullCompletedLevelsCount(); }

private:
    void CheckPlayerName(const std::optional<std::string>& name);
    void CompleteEarlierLevels(ILevelSource& levels);

    Ref<ISpecificStatisticsManager> _specificInstance;
};

} // namespace framework
