/*
 * Runs the current level from its making to its report. CreateLevel destroys the old level if
 * asked, makes and describes the new one, and then reports a level that an earlier run left
 * unfinished. StartLevel marks the level as unfinished in the save data, and finishing or
 * restarting it clears that mark, so a mark still set at the next CreateLevel means an abandoned
 * level. The three kinds of ending, finished, restarted and abandoned, all go through
 * InvokeFinishEvent, which stores the result and sends the event. PreloadLevel is optional and
 * must come before CreateLevel, which clears the copies made ahead.
 */
#include "framework/levels/common_levels_manager.h"

#include "engine/assets/copies_ahead.h"
#include "engine/render/renderer.h"

#include "framework/player/statistics_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/level_parameters.h"
#include "framework/settings/config_registry.h"

namespace framework {

namespace {

namespace Keys = AnalyticsKeys::Levels;
using Statistics = CommonStatisticsManagerData;
using Unfinished = LastCommonLevelSavedProgressInfo;

Unfinished& UnfinishedLevel() {
    return *CommonLevelsManagerSaveData::CurrentLevelProgressInfo;
}

void CountOne(ChangeableValue<int>& counter) {
    counter.SetValue(counter.Value() + 1);
}

// Changes the letters A to Z alone, whatever the locale, so the bytes of other UTF-8 characters
// stay as they are.
std::string LowerCase(std::string text) {
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return text;
}

// Forces out the whole queue, so events that were already waiting go with this one.
void SendAtOnce(const std::string& eventName, const AnalyticsParameters& parameters) {
    AnalyticsManager::Instance()->SendEvent(eventName, parameters);
    AnalyticsManager::Instance()->ForceSendAllEvents();
}

} // namespace

void CommonLevelsManagerSaveData::SaveMigrate() {
    UnfinishedLevel() = Legacy<Unfinished>("last_started_level_info");
}

void CommonLevelsManager::Initialize() {
    _currentLocationsSettings = GetConfig<CommonLocationsSettings>();
    *ILevelSource::Current = this;
    AnalyticsManager::Instance();
    // The state is checked because saving writes a time of 0 or more, which marks a level as
    // unfinished. For a level that has not started or is already over, the next CreateLevel would
    // then report one that nobody abandoned.
    TolmiraSave::Instance()->OnExitSavingEvent.Add(this, [this] {
        if (_currentLevel && _currentLevel->CurrentState() == CommonLevelState::Started)
            SaveExitLvlInfo();
    });
}

void CommonLevelsManager::SaveExitLvlInfo() {
    UnfinishedLevel() = {static_cast<int>(_currentLevel->PlayTime()), _currentLevel->Progress()};
}

// The location must be filled in first, since an empty level is looked up in it. With no location
// in the request this can move the player on to the next one, through CurrentLocation.
void CommonLevelsManager::FillIn(CommonCreateLevelInfo& request) const {
    if (!request.LocationInfo)
        request.LocationInfo = _currentLocationsSettings->CurrentLocation();
    if (!request.LevelInfo)
        request.LevelInfo = request.LocationInfo->CurrentLevel();
}

Task CommonLevelsManager::CreateLevel(CommonCreateLevelInfo request) {
    _isReplayLevel = request.IsLevelReplay;
    FillIn(request);

    // Has to come before CreateNewLevel, which overwrites both the level and the record that
    // DestroyCurrentLevel works on.
    if (HasFlag(request.Config, CommonLevelCreateConfig::DestroyOldLevel))
        DestroyCurrentLevel();
    try {
        if (HasFlag(request.Config, CommonLevelCreateConfig::CreateNewLevel))
            co_await CreateNewLevel(request);
    } catch (...) {
        Service<CopiesAhead>().Clear();
        throw;
    }
    // What was copied ahead and not taken would outlive the level that it was made for.
    Service<CopiesAhead>().Clear();
    // Waits until the new level is described, because the report takes its name, type and number
    // from that description.
    ReportAbandonedLevel();
}

Task CommonLevelsManager::CreateLevelAsync(CommonCreateLevelInfo request) {
    request.ShouldLoadAsync = true;
    return CreateLevel(std::move(request));
}

Task CommonLevelsManager::PreloadLevel(CommonCreateLevelInfo request) {
    // A level takes some 10 ms to load and 5 to copy, and a frame of the cover takes about 3.
    constexpr std::chrono::microseconds BudgetInFrame{2000};
    // Asking for the current location moves the player on when its levels are used up; that is CreateLevel's to do.
    if (!request.LocationInfo) {
        request.LocationInfo = _currentLocationsSettings->LocationByIndex(*Statistics::CurrentLocationIndex);
        // When the position is past the last level of its location, nothing is loaded ahead and
        // the change of location is left to CreateLevel.
        if (*Statistics::CurrentLocationLevelIndex >= request.LocationInfo->LevelCount())
            co_return;
    }
    FillIn(request);
    if (!request.LevelInfo || !request.LevelInfo->LevelPrefabAsset.IsResource())
        co_return;
    // What an earlier request copied is not for this one.
    Service<CopiesAhead>().Clear();
    const std::string path = request.LevelInfo->LevelPrefabAsset.ResourcePath();
    co_await LoadAhead(this, path, BudgetInFrame);
    if (!Service<Content>().IsLoaded(path))
        co_return;
    const Ref<CommonLevel> original = Load<CommonLevel>(path);
    if (!original)
        co_return;
    std::vector<Ref<SceneObject>> originals = original->TemplatesToCopy();
    // The level's own template goes to the front because CreateNewLevel copies it before the level
    // makes any copies itself.
    originals.insert(originals.begin(), &original->GetSceneObject());
    co_await CopyAhead(this, std::move(originals), BudgetInFrame);
}

Task CommonLevelsManager::CreateNewLevel(CommonCreateLevelInfo request) {
    CommonLevelUtils::ApplyLocationSettings(*request.LocationInfo, request.Config);
    _currentLevelInfo = request.LevelInfo;
    _currentLocationInfo = request.LocationInfo;
    // The exchange returns the old flag and sets it, so the start of the very first location is
    // told once. Later starts are told by CurrentLocation when it moves the player on.
    if (!std::exchange(*Statistics::IsFirstLocationStarted, true))
        _currentLocationInfo->LocationStart();
    // The files are written beside the frame that makes the level, which would otherwise wait for the disk.
    TolmiraSave::Instance()->SaveAllAside();

    if (request.ShouldLoadAsync) {
        _loadLevelTask = request.LevelInfo->LoadAsync();
        co_await _loadLevelTask;
    }
    const Ref<CommonLevel> original = request.LevelInfo->Load();
    // Thrown before _currentLevel is replaced, though the current records already name the new
    // level. CreateLevel clears the copies made ahead and passes the error on.
    if (!original)
        throw ContentError("the level \"" + request.LevelInfo->Name + "\" has no template");

    _currentLevel = Instantiate(original);
    // The pictures of the level's own frame, its backdrop among them, are made while its board is built.
    StartRastersAhead();
    _currentLevel->GetSceneObject().SetName(LowerCase(original->Name()));
    _currentLevel->OnLevelFinished.Add(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);
    // A replay takes its place in the play order, so the level numbered 5 gets index 4. Otherwise
    // the index is the count of completed levels, which keeps growing when the locations repeat.
    _currentLevel->SetLevelIndex(
        request.IsLevelReplay ? _currentLocationsSettings->LevelNumber(*request.LocationInfo, *request.LevelInfo) - 1
                              : Statistics::FullCompletedLevelsCount());
    _currentLevel->SetLevelInfo(request.LevelInfo);
    if (HasFlag(request.Config, CommonLevelCreateConfig::ApplyCameraColor))
        SetCameraColor(request.LocationInfo->CameraColor);

    PreInitializeLevel();
    if (HasFlag(request.Config, CommonLevelCreateConfig::InitializeLevel)) {
        _currentLevel->Initialize();
        PostInitializeLevel();
    }
    *Statistics::LastLevelAnalyticsInfo = _currentLevelAnalytics = DescribeCurrentLevel();
    PostLevelCreated();
    // And those of its board, while the frame goes on.
    StartRastersAhead();
}

// LevelCount is one ahead, as StartLevel has not yet counted this level. LevelLoop counts the
// rounds through the normal levels: with 3 tutorial levels, 13 levels in all and 23 completed, 20
// normal ones are won, and 1 + 20 / 10 gives loop 3. While the tutorials are being played the max
// keeps the loop at 1.
CurrentLevelAnalyticsInfo CommonLevelsManager::DescribeCurrentLevel() const {
    const int tutorials = _currentLocationsSettings->TutorialLevelsCount();
    const int normalsWon = std::max(0, Statistics::FullCompletedLevelsCount() - tutorials);
    return {.LevelNumber = _currentLevel->LevelIndex() + 1,
            .LevelName = _currentLevel->Name(),
            .LevelCount = *Statistics::StartedLevelsCount + 1,
            .LevelDiff = _currentLevel->LevelDifficulty(),
            .LevelLoop = 1 + normalsWon / (_currentLocationsSettings->LevelsCount() - tutorials),
            .LevelType = LowerCase(_currentLevel->LevelType()),
            .LevelGameMode = _currentLevel->LevelGameMode()};
}

// Works on a copy, so the new level's own record is unchanged. The exchange clears the mark, and a
// second call reports nothing.
void CommonLevelsManager::ReportAbandonedLevel() {
    if (UnfinishedLevel().Time < 0)
        return;
    const Unfinished abandoned = std::exchange(UnfinishedLevel(), Unfinished::Empty());
    CurrentLevelAnalyticsInfo record = _currentLevelAnalytics;
    // The description already counts the new level: after 7 starts it says 8, while the abandoned
    // level was the 7th.
    --record.LevelCount;
    record.Result = Keys::Values::Leave;
    record.IsWin = false;
    record.Progress = abandoned.Progress;
    record.PlayTime = abandoned.Time;
    CountOne(*Statistics::BattlesCount);
    InvokeFinishEvent(record);
}

void CommonLevelsManager::StartLevel() {
    // Marks the level as unfinished, with no time and no progress, until it finishes or is
    // restarted. The time and progress are filled in by SaveExitLvlInfo.
    UnfinishedLevel() = Unfinished::Start();
    ++*Statistics::StartedLevelsCount;
    AnalyticsParameters parameters;
    AddLevelParameters(parameters, _currentLevelAnalytics);
    EditStartEventData(parameters);
    // Sent before the level itself starts, so that a level that finishes during its own start
    // still reports its start first.
    SendAtOnce(Keys::LevelStart, parameters);

    _currentLevel->StartLevel();
    IsLevelStarted.SetValue(true);
    InvokeRefreshCondition();
}

void CommonLevelsManager::CurrentLevelOnOnLevelFinished(CommonLevelFinishInfo finishInfo) {
    // Without this the next CreateLevel would report the finished level a second time, as
    // abandoned.
    UnfinishedLevel() = Unfinished::Empty();
    _currentLevelAnalytics.IsWin = finishInfo.IsWin;
    _currentLevelAnalytics.Progress = _currentLevel->Progress();
    _currentLevelAnalytics.PlayTime = static_cast<int>(_currentLevel->PlayTime());
    _currentLevelAnalytics.Result = finishInfo.IsWin ? Keys::Values::Win : Keys::Values::Lose;
    InvokeFinishEvent(_currentLevelAnalytics);
    _completeLevelTime = _currentLevelAnalytics.PlayTime;

    CountOne(*Statistics::BattlesCount);
    // A loss or a replay leaves the player's position and the completed counts alone, though both
    // count as battles. A win may move the position past the location's last level;
    // CurrentLocation turns that into the next location.
    if (finishInfo.IsWin && !_isReplayLevel) {
        if (_currentLocationsSettings->UseAnotherCounterForBonusLevel() && _currentLevel->IsBonusLevel())
            ++*Statistics::CompletedBonusLevelsCount;
        else
            CountOne(*Statistics::CompletedLevelsCount);
        ++*Statistics::CurrentLocationLevelIndex;
    }
    IsLevelStarted.SetValue(false);
    InvokeRefreshCondition();
}

void CommonLevelsManager::InvokeFinishEvent(CurrentLevelAnalyticsInfo record) {
    // The clamp also turns the -1 of an empty progress into 0.
    record.Progress = Clamp01(record.Progress);
    if (_currentLevelInfo)
        StatisticsManager::Instance()->SaveLevelProgress(
            _currentLevelInfo->Name, {record.Progress, record.IsWin, static_cast<float>(record.PlayTime)});
    // The result is stored before this hook, so a subclass that edits the record changes what
    // analytics gets and not what the statistics keep.
    record = EditFinishAnalyticsProgress(std::move(record));

    AnalyticsParameters parameters;
    AddLevelParameters(parameters, record);
    // Sent as a whole percentage, so 0.75 becomes "75".
    parameters[Keys::Parameters::Progress] = ToText(record.Progress * 100, "N0");
    parameters[Keys::Parameters::Time] = record.PlayTime;
    parameters[Keys::Parameters::Result] = record.Result.value_or("");
    EditFinishEventData(parameters);
    SendAtOnce(Keys::LevelFinish, parameters);
}

// Clears the mark first, or CreateLevel would report the same attempt again as abandoned. The
// finish event must also go out before CreateLevel replaces the analytics record.
void CommonLevelsManager::RestartLevel() {
    UnfinishedLevel() = Unfinished::Empty();
    _currentLevelAnalytics.PlayTime = static_cast<int>(_currentLevel->PlayTime());
    _currentLevelAnalytics.Result = Keys::Values::Reload;
    InvokeFinishEvent(_currentLevelAnalytics);
    CreateLevel();
}

void CommonLevelsManager::DestroyCurrentLevel() {
    // A level that is waiting for the end of the frame to be destroyed still tests true.
    if (!_currentLevel || !_currentLevel->GetSceneObject().IsActiveSelf())
        return;
    DisposeCurrentLevel();
    // The object lives on until the end of the frame. Being inactive is what makes a second call
    // in that frame return at the check above.
    _currentLevel->SetActive(false);
    _currentLevel->GetSceneObject().Destroy();
    _currentLevelInfo->Dispose();
}

// Listeners of OnLevelDisposed get a level that is already disposed but whose object still exists,
// as it is destroyed after this returns.
void CommonLevelsManager::DisposeCurrentLevel() {
    _currentLevel->Dispose();
    _currentLevel->OnLevelFinished.Remove(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);
    OnLevelDisposed.Raise(_currentLevel);
}

void CommonLevelsManager::RefreshLevelInfo() {
    _currentLocationInfo = _currentLocationsSettings->CurrentLocation();
    _currentLevelInfo = _currentLocationInfo->CurrentLevel();
}

// A level without a camera controller is left as it is.
void CommonLevelsManager::SetCameraColor(Color color) const {
    if (const Ref<CameraController> rig = _currentLevel->GetCameraController())
        rig->CurrentCamera()->SetBackgroundColor(color);
}

// LocationByIndex wraps around, so an index past the last location still gives names.
std::vector<std::string> CommonLevelsManager::LevelNames(int locationIndex) {
    std::vector<std::string> names;
    for (const auto& level : _currentLocationsSettings->LocationByIndex(locationIndex)->LevelInfos)
        names.push_back(level->Name);
    return names;
}

} // namespace framework
