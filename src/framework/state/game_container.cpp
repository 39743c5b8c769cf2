/*
 * Answers who supplies the camera, the spawn roots and the level analytics at the moment. A value
 * set on the container wins, and otherwise the running level is asked on every call, so nothing of
 * the level's is cached here. With neither, the getters return an empty reference.
 */
#include "framework/state/game_container.h"

#include "framework/state/statistics_data.h"

namespace framework {

namespace {

template <class T>
Ref<T> OwnOrLevels(const Ref<T>& own, Ref<T> (IRunningLevel::*ofLevel)() const) {
    // The level is looked up only when there is no own value; without a level, the empty own value
    // is returned.
    Ref<IRunningLevel> level = own ? nullptr : ILevelSource::Level();
    return level ? (*level.*ofLevel)() : own;
}

} // namespace

void GameContainer::Initialize() {
    // Without device settings, IsWeakDevice keeps its present value.
    if (DeviceSpecificSettings())
        IsWeakDevice = DeviceSpecificSettings()->CurrentDeviceSpecific().ShouldConsiderWeak;
}

Ref<Camera> GameContainer::MainCamera() const {
    // The order is the set camera, then the camera of the set controller, then that of the level's
    // controller.
    Ref<CameraController> controller = _mainCamera ? nullptr : GetCameraController();
    return controller ? controller->CurrentCamera() : _mainCamera;
}

Ref<CameraController> GameContainer::GetCameraController() const {
    return OwnOrLevels(_cameraController, &IRunningLevel::GetCameraController);
}

Ref<SceneObject> GameContainer::DefaultSpawnObjectsRoot() const {
    return OwnOrLevels(_defaultSpawnObjectsRoot, &IRunningLevel::SpawnObjectsRoot);
}

Ref<RectTransform> GameContainer::DefaultUiSpawnObjectsRoot() const {
    return OwnOrLevels(_defaultUiSpawnObjectsRoot, &IRunningLevel::CanvasUiSpawnObjectsRoot);
}

Ref<SceneObject> GameContainer::PlayableGameCenterPoint() const {
    // There is no own value to set, so this depends on the level alone.
    return OwnOrLevels({}, &IRunningLevel::PlayableGameCenterPoint);
}

CurrentLevelAnalyticsInfo GameContainer::GetCurrentLevelAnalyticsInfo() const {
    return ILevelSource::Level() ? (*ILevelSource::Current)->CurrentLevelAnalytics()
                                 : *CommonStatisticsManagerData::LastLevelAnalyticsInfo;
}

} // namespace framework
