#pragma once

#include "framework/levels/common_level_child_loader.h"
#include "framework/levels/level_tags.h"
#include "framework/state/level_source.h"

namespace framework {

class CommonLevel;

struct CommonLevelInfo;

enum class CommonLevelState { None, Initialized, Started, Finished, Disposed };
BOOST_DESCRIBE_ENUM(CommonLevelState, None, Initialized, Started, Finished, Disposed)

struct CommonLevelFinishInfo {
    bool IsWin = false;
    std::string FinishType;
};

/// A part of a level that is told when its level starts and when it finishes.
class ILevelComponent {
public:
    virtual ~ILevelComponent() = default;
    virtual void StartLevel() = 0;
    virtual void FinishLevel(CommonLevelFinishInfo info) = 0;
};

/// A component inside a level that follows its life cycle.
class ICommonLevelEntity {
public:
    virtual ~ICommonLevelEntity() = default;
    virtual void LevelInitialize() = 0;
    virtual void LevelDispose() = 0;
    virtual void LevelStart() = 0;
    virtual void LevelFinish(bool isWin) = 0;
};

/// The place for a game's own data about a level.
class CommonLevelInfoImpl : public Object {
public:
    virtual void Refresh(Ref<CommonLevel> asset) = 0;
};

/// The root of a level's template: its life cycle, its tags and its spawn roots. Everything below it works in the
/// level's scope, which Dispose closes.
class CommonLevel : public Component, public IFullInititable, public IRunningLevel {
public:
    Event<CommonLevelState> OnLevelStateChanged;
    Event<CommonLevelFinishInfo> OnLevelFinished;
    Event<> OnLevelStarted;

    void Initialize() override;
    virtual void StartLevel();
    /// Only the first call counts.
    void FinishLevel(bool isWin);
    void Dispose() override;

    CommonLevelState CurrentState() const { return _currentState; }
    void SetCurrentState(CommonLevelState state);
    /// False again once the level is disposed.
    virtual bool IsLevelFinished() const { return _currentState == CommonLevelState::Finished; }
    virtual float Progress() const { return _defaultProgress; }
    /// Scaled seconds since the start.
    float PlayTime() const { return static_cast<float>(Time::Now() - _timeStart); }
    CommonLevelFinishInfo& FinishInfo();

    /// From 0.
    int LevelIndex() const { return _levelIndex; }
    void SetLevelIndex(int index) { _levelIndex = index; }
    const std::shared_ptr<CommonLevelInfo>& LevelInfo() const { return _levelInfo; }
    void SetLevelInfo(std::shared_ptr<CommonLevelInfo> info) { _levelInfo = std::move(info); }
    Ref<CommonLevelInfoImpl> LevelInfoImpl() const { return _levelInfoImpl; }

    const std::string& LevelType() const { return _levelType; }
    const std::string& LevelDifficulty() const { return _levelDifficulty; }
    const std::string& LevelGameMode() const { return _levelGameMode; }
    const std::string& TutorialType() const { return _tutorialType; }
    bool IsBossLevel() const { return _levelType == LevelTypes::Boss; }
    bool IsNormalLevel() const { return _levelType == LevelTypes::Normal; }
    bool IsBonusLevel() const { return _levelType == LevelTypes::Bonus; }
    bool IsTutorial() const { return _tutorialType != LevelTutorialTypes::None; }

    /// Asked of the level's template: the templates that making the level copies, once for each copy and in the order
    /// in which it makes them, which can then be copied ahead. The level's own is not among them.
    virtual std::vector<Ref<SceneObject>> TemplatesToCopy() const { return {}; }

    Ref<CameraController> GetCameraController() const override { return _cameraController; }
    Ref<SceneObject> SpawnObjectsRoot() const override { return _spawnObjectsRoot; }
    Ref<RectTransform> CanvasUiSpawnObjectsRoot() const override { return _canvasUiSpawnObjectsRoot; }
    Ref<SceneObject> PlayableGameCenterPoint() const override;
    const Ref<CommonLevelChildLoader>& LevelChildLoader() const { return _levelChildLoader; }
    void SetLevelChildLoader(Ref<CommonLevelChildLoader> loader) { _levelChildLoader = std::move(loader); }

    /// What tells screens of the level's world objects of that type; empty unless a subclass has such a connector.
    template <class Connector>
    Ref<Connector> GetWorldObjectConnector(std::string_view type) {
        return FindWorldObjectConnector(type).As<Connector>();
    }

protected:
    virtual CommonLevelFinishInfo DefaultFinishInfo() const { return {}; }
    virtual Ref<Object> FindWorldObjectConnector(std::string_view /*type*/) { return {}; }
    virtual void PreFinishImpl(bool isWin);
    virtual void PostFinishImpl(bool isWin);
    virtual void DisposeImpl();

private:
    void WhenCreated() final;

    std::string _levelType = LevelTypes::Normal;
    std::string _levelDifficulty = "normal";
    std::string _levelGameMode = "classic";
    std::string _tutorialType = LevelTutorialTypes::None;
    Owned<CommonLevelInfoImpl> _levelInfoImpl;
    Ref<CameraController> _cameraController;
    Ref<SceneObject> _spawnObjectsRoot;
    Ref<RectTransform> _canvasUiSpawnObjectsRoot;
    Ref<CommonLevelChildLoader> _levelChildLoader;

    std::optional<Scope> _levelScope;
    CommonLevelState _currentState = CommonLevelState::None;
    float _defaultProgress = 0;
    double _timeStart = 0;
    int _levelIndex = 0;
    std::shared_ptr<CommonLevelInfo> _levelInfo;
    std::optional<CommonLevelFinishInfo> _finishInfo;
    std::vector<Ref<ICommonLevelEntity>> _levelEntities;

    BOOST_DESCRIBE_CLASS(CommonLevel, (Component), (), (),
                         (_levelType, _levelDifficulty, _levelGameMode, _tutorialType, _levelInfoImpl,
                          _cameraController, _spawnObjectsRoot, _canvasUiSpawnObjectsRoot, _levelChildLoader))
};

} // namespace framework
