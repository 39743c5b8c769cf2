/*
 * Carries a state's settings into the game container and the render settings, and takes part of
 * them back. The flags in ApplyInfo choose the steps, and Withdraw() tests the same ones, so they
 * should not change in between. Withdrawing clears the container's values rather than restoring
 * earlier ones, which leaves the running level as the source.
 */
#include "framework/state/game_state_entity.h"

#include "framework/state/game_container.h"

namespace framework {

using Applies = GameStateEntityApplyInfo;

void GameStateEntityInfo::Apply() const {
    Ref<GameContainer> container = GameContainer::Instance();
    // Both bits are needed: HasCamera with Camera is 1 + 2 = 3, and 2 alone does nothing.
    if (HasFlag(ApplyInfo, Applies::HasCamera | Applies::Camera))
        container->SetMainCamera(Camera);
    if (HasFlag(ApplyInfo, Applies::HasCamera | Applies::CameraController)) {
        container->SetCameraController(CameraController);
        // Initialized before the type and target below are handed to it.
        CameraController->Initialize();
    }
    // Uses the CameraController field even if its own flag is off, so the field must be set for
    // this flag and the next.
    if (HasFlag(ApplyInfo, Applies::HasCamera | Applies::CameraType))
        CameraController->SetNewCameraInfo(CameraType);
    if (HasFlag(ApplyInfo, Applies::HasCamera | Applies::CameraTargetPoint))
        CameraController->SetCurrentTarget(CameraPoint);
    if (HasFlag(ApplyInfo, Applies::Fog))
        RendererUtils::Apply(Fog);
    if (HasFlag(ApplyInfo, Applies::SkyboxMaterial))
        Service<RenderSettings>().skybox = SkyboxMaterial;
    if (HasFlag(ApplyInfo, Applies::Ambient))
        Ambient.Apply();
    if (HasFlag(ApplyInfo, Applies::SpawnRoot))
        container->SetDefaultSpawnObjectsRoot(SpawnRoot);
    if (HasFlag(ApplyInfo, Applies::SpawnUiRoot))
        container->SetDefaultUiSpawnObjectsRoot(UiSpawnRoot);
}

void GameStateEntityInfo::Withdraw() const {
    Ref<GameContainer> container = GameContainer::Instance();
    if (HasFlag(ApplyInfo, Applies::HasCamera | Applies::Camera))
        container->SetMainCamera({});
    if (HasFlag(ApplyInfo, Applies::HasCamera | Applies::CameraController)) {
        // The container lets go first, so it does not hand out a controller that is being
        // disposed.
        container->SetCameraController({});
        CameraController->Dispose();
    }
    if (HasFlag(ApplyInfo, Applies::SpawnRoot))
        container->SetDefaultSpawnObjectsRoot({});
    if (HasFlag(ApplyInfo, Applies::SpawnUiRoot))
        container->SetDefaultUiSpawnObjectsRoot({});
}

} // namespace framework
