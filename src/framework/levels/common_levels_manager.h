#pragma once

#include "engine/platform/analytics_services.h"
#include "framework/levels/common_create_level_info.h"
#include "framework/levels/common_locations_settings.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/state/statistics_data.h"

namespace framework {

/// How far a level had come that was started and not finished.
struct LastCommonLevelSavedProgressInfo {
    /// In seconds; below 0 when there is no such level.
    int Time = -1;
    float Progress = -1;

    static LastCommonLevelSavedProgressInfo Empty() { return {}; }
    static LastCommonLevelSavedProgressInfo Start() { return {0, 0}; }

    BOOST_DESCRIBE_CLASS(LastCommonLevelSavedProgressInfo, (), (Time, Progress), (), ())
};

class CommonLevelsManagerSaveData : public TolmiraSaveData {
public:
    static inline AppStatic<LastCommonLevelSavedProgressInfo> CurrentLevelProgressInfo;

    void SaveMigrate() override;
    void LoadFinish() override {
        KeepWithin("CurrentLevelProgressInfo.Time", CurrentLevelProgressInfo->Time, -1, LargestTime);
        KeepWithin("CurrentLevelProgressInfo.Progress", CurrentLevelProgressInfo->Progress, -1, 1);
    }

    BOOST_DESCRIBE_CLASS(CommonLevelsManagerSaveData, (), (CurrentLevelProgressInfo), (), ())
};

/// Creates, starts and destroys the one current level. It counts the results in the statistics and reports them to
/// analytics, also that of a level left unfinished in an earlier run.
class CommonLevelsManager : public SingletonMonoBehaviour<CommonLevelsManager>,
                            public IConditionController,
                            public ILevelSource {
public:
    Event<Ref<CommonLevel>> OnLevelCreated, OnLevelDisposed;
    ChangeableValue<bool> IsLevelStarted;

    template <class T>
    static Ref<T> SpecificInstance() {
        return Instance().As<T>();
    }

    void Initialize() override;

    /// Unless the request loads asynchronously, the level is current when the call returns.
    virtual Task CreateLevel(CommonCreateLevelInfo request = {});
    Task CreateLevelAsync(CommonCreateLevelInfo request = {});
    /// Loads the template of the level that CreateLevel would make for this request, and what it names, a little in
    /// each frame from the next on, and then copies ahead the templates that making it copies (the level's own, and
    /// `CommonLevel::TemplatesToCopy`), so that the frame that makes the level has less to load and to build. Meant for
    /// the frames in which a cover hides the change; the level itself is made only by CreateLevel, which takes those
    /// copies and destroys those that it did not take.
    Task PreloadLevel(CommonCreateLevelInfo request = {});
    virtual void StartLevel();
    virtual void RestartLevel();
    virtual void DestroyCurrentLevel();
    /// Makes the records those of the player's current position.
    void RefreshLevelInfo();
    void InvokeRefreshCondition() { OnConditionRefresh.Raise(); }

    const Ref<CommonLevel>& CurrentLevel() const { return _currentLevel; }
    /// Empty when there is no level, or it is not a T.
    template <class T>
    Ref<T> GetCurrentLevel() const {
        return _currentLevel.As<T>();
    }
    const std::shared_ptr<CommonLevelInfo>& CurrentLevelInfo() const { return _currentLevelInfo; }
    const std::shared_ptr<CommonLocationInfo>& CurrentLocationInfo() const { return _currentLocationInfo; }
    const Ref<CommonLocationsSettings>& CurrentLocationsSettings() const { return _currentLocationsSettings; }
    bool IsReplayLevel() const { return _isReplayLevel; }
    /// The seconds that the last finished level took.
    int CompleteLevelTime() const { return _completeLevelTime; }
    const Task& LoadLevelTask() const { return _loadLevelTask; }

    Ref<IRunningLevel> RunningLevel() const override { return _currentLevel; }
    CurrentLevelAnalyticsInfo CurrentLevelAnalytics() const override { return _currentLevelAnalytics; }
    std::vector<std::string> LevelNames(int locationIndex) override;

protected:
    virtual Task CreateNewLevel(CommonCreateLevelInfo request);
    virtual void PreInitializeLevel() {}
    virtual void PostInitializeLevel() {}
    virtual void PostLevelCreated() { OnLevelCreated.Raise(_currentLevel); }
    virtual void DisposeCurrentLevel();
    virtual void CurrentLevelOnOnLevelFinished(CommonLevelFinishInfo finishInfo);
    virtual void EditStartEventData(AnalyticsParameters& /*parameters*/) {}
    virtual void EditFinishEventData(AnalyticsParameters& /*parameters*/) {}
    virtual CurrentLevelAnalyticsInfo EditFinishAnalyticsProgress(CurrentLevelAnalyticsInfo record) { return record; }
    virtual void SaveExitLvlInfo();

    void SetCameraColor(Color color) const;

private:
    /// Puts the player's current location and level where the request leaves them empty.
    void FillIn(CommonCreateLevelInfo& request) const;
    CurrentLevelAnalyticsInfo DescribeCurrentLevel() const;
    void ReportAbandonedLevel();
    void InvokeFinishEvent(CurrentLevelAnalyticsInfo record);

    Ref<CommonLocationsSettings> _currentLocationsSettings;
    Ref<CommonLevel> _currentLevel;
    std::shared_ptr<CommonLevelInfo> _currentLevelInfo;
    std::shared_ptr<CommonLocationInfo> _currentLocationInfo;
    CurrentLevelAnalyticsInfo _currentLevelAnalytics;
    Task _loadLevelTask;
    bool _isReplayLevel = false;
    int _completeLevelTime = 0;

    BOOST_DESCRIBE_CLASS(CommonLevelsManager, (Component), (), (), ())
};

} // namespace framework
