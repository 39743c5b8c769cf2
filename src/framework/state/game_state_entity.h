/*
 * Ties a scene object and a set of camera, light and spawn settings to one game state. A state
 * change reaches each entity as an event: the one being left hides within it, while the one being
 * entered waits until just before the late update. So the old state's Withdraw() has run before
 * the new state's Apply(), whatever order the entities subscribed in; otherwise it could clear the
 * camera and roots just set.
 */
#pragma once

#include "framework/runtime/delay_manager.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/state/atmosphere.h"
#include "framework/state/level_source.h"

namespace framework {

/// The four camera flags act only together with `HasCamera`.
enum class GameStateEntityApplyInfo {
    None = 0,
    // Does nothing by itself; it enables the next four.
    HasCamera = 1,
    Camera = 2,
    CameraController = 4,
    CameraType = 8,
    CameraTargetPoint = 16,
    Fog = 1024,
    SkyboxMaterial = 2048,
    Ambient = 4096,
    SpawnRoot = 32768,
    SpawnUiRoot = 65536
};
BOOST_DESCRIBE_ENUM(GameStateEntityApplyInfo, None, HasCamera, Camera, CameraController, CameraType, CameraTargetPoint,
                    Fog, SkyboxMaterial, Ambient, SpawnRoot, SpawnUiRoot)
void EnableFlags(GameStateEntityApplyInfo);

/// What a state sets up while it is shown.
struct GameStateEntityInfo {
    // A field below counts only when its flag is set here, so filling in a field is not enough.
    GameStateEntityApplyInfo ApplyInfo = GameStateEntityApplyInfo::None;
    Ref<engine::Camera> Camera;
    // Must be set whenever any of the controller, type or target flags is in force.
    Ref<framework::CameraController> CameraController;
    std::string CameraType;
    Ref<SceneObject> CameraPoint;
    FogConfiguration Fog;
    std::optional<Material> SkyboxMaterial;
    AmbientConfiguration Ambient;
    Ref<SceneObject> SpawnRoot;
    Ref<RectTransform> UiSpawnRoot;

    void Apply() const;
    /// Fog, skybox and light stay until the next state sets its own.
    void Withdraw() const;

    BOOST_DESCRIBE_CLASS(GameStateEntityInfo, (),
                         (ApplyInfo, Camera, CameraController, CameraType, CameraPoint, Fog, SkyboxMaterial, Ambient,
                          SpawnRoot, UiSpawnRoot),
                         (), ())
};

/// The view of one game state. It hides inside a change away from its state, and shows in the late update after a
/// change into it.
template <class T>
class GameStateEntity : public SingletonMonoBehaviour<T> {
public:
    void Initialize() override {
        GameStateManager::Instance()->OnGameStateChanged.Add(
            this, [this](GameState state) { state == _gameState ? TryShow() : TryHide(); });
        // Starts hidden without calling Hide(), as nothing has been applied that could be
        // withdrawn.
        SwitchActivity(false, true);
    }

    bool IsActive() const { return _isActive; }
    const GameStateEntityInfo& GetGameStateEntityInfo() const { return _gameStateEntityInfo; }

    void TryShow() {
        auto showIfStillDue = [this] {
            // The state may have moved on while the call waited. If it was entered and left again,
            // nothing shows; if it was entered twice, the first call shows it and the second finds
            // it active.
            if (!_isActive && GameStateManager::Instance()->GetGameState() == _gameState)
                Show();
        };
        if (!_isActive)
            DelayManager::Instance()->ExecuteBeforeLateUpdate({this, showIfStillDue});
    }
    // A show that is still waiting needs no cancelling, since it checks the state itself.
    void TryHide() {
        if (_isActive)
            Hide();
    }

    // The object is activated before the settings are applied. An override should call this
    // version, or the settings are not applied.
    virtual void Show() {
        SwitchActivity(true, false);
        _gameStateEntityInfo.Apply();
    }
    virtual void Hide() {
        SwitchActivity(false, false);
        _gameStateEntityInfo.Withdraw();
    }
    // Changes the flag and the object only. The second argument is true just for the call from
    // Initialize(), so an override can tell that one apart.
    virtual void SwitchActivity(bool isActive, bool /*isInitialize*/) {
        _isActive = isActive;
        if (_stateObject)
            _stateObject->SetActive(isActive);
    }

protected:
    const Ref<SceneObject>& StateObject() const { return _stateObject; }

private:
    // Optional: without it, the entity still applies and withdraws its settings.
    Ref<SceneObject> _stateObject;
    GameState _gameState = GameState::None;
    GameStateEntityInfo _gameStateEntityInfo;
    bool _isActive = false;

    BOOST_DESCRIBE_CLASS(GameStateEntity, (Component), (), (), (_stateObject, _gameState, _gameStateEntityInfo))
};

} // namespace framework
