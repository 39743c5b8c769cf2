/*
 * Declares the singleton through which game states hand over their camera and spawn roots, and
 * from which other code reads them. The setters store only an override, and the getters resolve it
 * against the running level. A getter can therefore return something although its setter was never
 * called, and its result can change as levels come and go.
 */
#pragma once

#include "framework/settings/settings_assets.h"
#include "framework/state/level_source.h"

namespace framework {

/// Holds the camera and the spawn roots in use, and a few global settings. What no state has set comes from the running
/// level.
class GameContainer : public SingletonMonoBehaviourResource<GameContainer> {
public:
    // Stays false until Initialize() finds device settings that say otherwise.
    bool IsWeakDevice = false;

    void Initialize() override;

    const Ref<TextsSettings>& GetTextsSettings() const { return _textsSettings; }
    // May be empty, so check it before use, as Initialize() does.
    const Ref<DeviceSpecificSettingsStorage>& DeviceSpecificSettings() const { return _deviceSpecificSettings.Value(); }
    bool ShouldChangeFixedDeltaTimeInTimeManager() const { return _shouldChangeFixedDeltaTimeInTimeManager; }

    virtual Ref<Camera> MainCamera() const;
    // An empty reference removes the override and brings back the fallback; the other setters work
    // likewise.
    virtual void SetMainCamera(Ref<Camera> camera) { _mainCamera = std::move(camera); }
    virtual Ref<CameraController> GetCameraController() const;
    virtual void SetCameraController(Ref<CameraController> controller) { _cameraController = std::move(controller); }
    virtual Ref<SceneObject> DefaultSpawnObjectsRoot() const;
    virtual void SetDefaultSpawnObjectsRoot(Ref<SceneObject> root) { _defaultSpawnObjectsRoot = std::move(root); }
    virtual Ref<RectTransform> DefaultUiSpawnObjectsRoot() const;
    virtual void SetDefaultUiSpawnObjectsRoot(Ref<RectTransform> root) { _defaultUiSpawnObjectsRoot = std::move(root); }
    virtual Ref<SceneObject> PlayableGameCenterPoint() const;
    /// The running level's, or else the last level's.
    virtual CurrentLevelAnalyticsInfo GetCurrentLevelAnalyticsInfo() const;

private:
    Required<TextsSettings> _textsSettings;
    MultiPlatformDeviceSpecificSettingsStorage _deviceSpecificSettings;
    bool _shouldChangeFixedDeltaTimeInTimeManager = true;
    // These four are overrides set at run time, and are left out of the description below.
    Ref<Camera> _mainCamera;
    Ref<CameraController> _cameraController;
    Ref<SceneObject> _defaultSpawnObjectsRoot;
    Ref<RectTransform> _defaultUiSpawnObjectsRoot;

    BOOST_DESCRIBE_CLASS(GameContainer, (Component), (), (),
                         (_textsSettings, _deviceSpecificSettings, _shouldChangeFixedDeltaTimeInTimeManager))
};

} // namespace framework
