#include "app/composition.h"

#include "app/save_table.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "engine/core/context.h"
#include "framework/framework_types.h"
#include "framework/runtime/delay_manager.h"
#include "framework/save/tolmira_save.h"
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
    RegisterSaveClasses();
    *framework::GameImpactInfo::Vibrate = [](framework::ImpactFeedback feedback) {
        framework::TapticManager::Instance()->Impact(feedback);
    };
    Service<SceneLoader>().SetScenes({"Scenes/Loading", "Scenes/Main"});
}

void StartGame() {
    framework::TolmiraSave::RequireReadableFiles();
    Service<framework::ConfigRegistry>().OnFirstUse.Add([] { framework::GameManager::Instance(); });
    Service<SceneLoader>().Load(0);
}

void EnableDebugMenu() {
    using framework::LoadingGameEntryPoint;
    framework::DelayManager::Instance()->ExecuteCustomRoutine(
        [] { return LoadingGameEntryPoint::HasInstance() && LoadingGameEntryPoint::Instance()->IsFinished(); },
        [] { framework::MarketingManager::Instance(); });
}

} // namespace app
