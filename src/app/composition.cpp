#include "app/composition.h"

#include "app/save_table.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "engine/core/context.h"
#include "engine/platform/local_test_store.h"
#include "examples/example_types.h"
#include "framework/framework_types.h"
#include "framework/runtime/delay_manager.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/shell/debug/marketing_manager.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/shell/loading/game_manager.h"
#include "framework/shell/loading/loading_game_entry_point.h"
#include "game/game_types.h"

namespace app {

using namespace engine;

void Compose() {
    framework::RegisterFrameworkTypes(Service<TypeRegistry>());
    game::RegisterGameTypes(Service<TypeRegistry>());
    examples::RegisterExampleTypes(Service<TypeRegistry>());
    RegisterSaveClasses();
    *framework::GameImpactInfo::Vibrate = [](framework::ImpactFeedback feedback) {
        framework::TapticManager::Instance()->Impact(feedback);
    };
    Service<SceneLoader>().SetScenes({"Scenes/Loading", "Scenes/Main"});
}

void StartGame() {
    Service<framework::ConfigRegistry>().OnFirstUse.Add([] { framework::GameManager::Instance(); });
    Service<SceneLoader>().Load(0);
}

void StartExamples() {
    Service<SceneLoader>().SetScenes({"Scenes/Loading", "Scenes/Examples"});
    // The example scene's own entry point and screens stand in for the game's: the entry point is made now, and the
    // screens manager is found by its name when the common start asks for it.
    Instantiate(Load<SceneObject>("Examples/GameManager"))
        ->GetComponent<framework::GameManager>()
        ->CreateInitializeEntity();
    // Its offer is sold by a store that takes no money.
    Provide<Store, LocalTestStore>();
    const Ref<SceneObject> screens = Instantiate(Load<SceneObject>("Examples/ScreensManager"));
    screens->SetName("ScreensManager");
    screens->KeepAcrossScenes();
    Service<SceneLoader>().Load(0);
}

void EnableDebugMenu() {
    using framework::LoadingGameEntryPoint;
    framework::DelayManager::Instance()->ExecuteCustomRoutine(
        [] { return LoadingGameEntryPoint::HasInstance() && LoadingGameEntryPoint::Instance()->IsFinished(); },
        [] { framework::MarketingManager::Instance(); });
}

} // namespace app
