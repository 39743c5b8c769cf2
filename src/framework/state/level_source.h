// What the foundation knows of levels, which lie above it.
#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/camera/camera_controller.h"

namespace framework {

/// The analytics record of a level. It is saved, so its texts tell null from empty.
struct CurrentLevelAnalyticsInfo {
    int LevelNumber = 0;
    std::optional<std::string> LevelName;
    int LevelCount = 0;
    std::optional<std::string> LevelDiff;
    int LevelLoop = 0;
    bool LevelRandom = false;
    std::optional<std::string> LevelType, LevelGameMode;
    float Progress = 0;
    bool IsWin = false;
    int PlayTime = 0;
    std::optional<std::string> Result;

    BOOST_DESCRIBE_CLASS(CurrentLevelAnalyticsInfo, (),
                         (LevelNumber, LevelName, LevelCount, LevelDiff, LevelLoop, LevelRandom, LevelType,
                          LevelGameMode, Progress, IsWin, PlayTime, Result),
                         (), ())
};

class IRunningLevel {
public:
    Event<> OnLevelDisposed;

    virtual ~IRunningLevel() = default;
    virtual Ref<CameraController> GetCameraController() const = 0;
    virtual Ref<SceneObject> SpawnObjectsRoot() const = 0;
    virtual Ref<RectTransform> CanvasUiSpawnObjectsRoot() const = 0;
    virtual Ref<SceneObject> PlayableGameCenterPoint() const = 0;
};

/// The levels manager enters itself as `Current`.
class ILevelSource {
public:
    static inline AppStatic<Ref<ILevelSource>> Current;

    /// Empty when there is no manager or no level.
    static Ref<IRunningLevel> Level() { return *Current ? (*Current)->RunningLevel() : nullptr; }

    virtual ~ILevelSource() = default;
    virtual Ref<IRunningLevel> RunningLevel() const = 0;
    virtual CurrentLevelAnalyticsInfo CurrentLevelAnalytics() const = 0;
    /// Of the location at that running index, in order.
    virtual std::vector<std::string> LevelNames(int locationIndex) = 0;
};

} // namespace framework
