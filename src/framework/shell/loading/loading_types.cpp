/*
 * Puts the entry points, the common configuration, the two screens and the start-up steps of the
 * loading code into the type registry that the caller passes in.
 */
#include "framework/shell/loading/loading_types.h"

#include "engine/assets/type_registry.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/shell/loading/game_manager.h"
#include "framework/shell/loading/loading_game_entry_point.h"
#include "framework/shell/loading/service_steps.h"
#include "framework/shell/loading/template_steps.h"
#include "framework/ui/widgets/progress_elements.h"
#include "framework/ui/widgets/screen_fitting.h"

namespace framework {

void RegisterLoadingTypes(TypeRegistry& types) {
    types.Add<LoadingGameEntryPoint, GameManager, CommonGameConfig, CommonGameSplashScreen, CommonGameLoadingScreen>();
    // PrefabGameInitializeEntityBase is not listed, though two of these steps derive from it. A
    // new step needs an entry of its own here.
    types.Add<GameInitializeSettings, CommonStartGameInitializeEntity, KorrinConsentFlowInitializeEntity,
              OnlineServicesGameInitializeEntity, AdvertisementGameInitializeEntity,
              PostAdvertisementGameInitializeEntity, InitializePurchasingGameInitializeEntity,
              DummyGameInitializeEntity, PrefabGameInitializeEntity, AssetGameInitializeEntity>();
}

} // namespace framework
