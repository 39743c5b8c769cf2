/*
 * Holds the work of the start-up steps: each Load calls on singletons or platform services and
 * returns a task that tells when the step is over. Steps that return an empty task give their
 * caller nothing to wait for, while the consent, online services and advertisement steps hand back
 * the wait of a latch or a manager. Calling Instance is enough to create a singleton, which is why
 * many results are ignored.
 */
#include "framework/shell/loading/service_steps.h"

#include "engine/input/input.h"
#include "engine/platform/consent.h"
#include "engine/platform/frame_pacing.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/player/player_clocks.h"
#include "framework/remote/network_manager.h"
#include "framework/runtime/game_state_manager.h"
#include "framework/save/tolmira_save.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/purchases/in_app_manager.h"
#include "framework/services/rate/rate_manager.h"
#include "framework/shell/loading/game_manager.h"
#include "framework/shell/loading/online_services_manager.h"
#include "framework/state/game_container.h"
#include "framework/state/time_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/toasts/toast_manager.h"

namespace framework {

Task CommonStartGameInitializeEntity::Load() {
    const CommonGameConfig& config = GameManager::Instance()->GameSetupConfig();
    Service<Input>().SetMultiTouchEnabled(config.MultiTouchEnabled);
    Service<FramePacing>().SetTargetFrameRate(config.TargetFrameRate);
    Service<FramePacing>().SetVSyncCount(config.vSyncCount);

    // Each may rely on those before it.
    TolmiraSave::Instance();
    TimeManager::Instance();
    CommonLevelsManager::Instance();
    NetworkManager::Instance();
    SessionManager::Instance();
    GameStateManager::Instance();
    GameContainer::Instance();
    MainMoneyHandler::Instance();
    ToastManager::Instance();
    ScreensManager::Instance();
    RateManager::Instance();
    GameExitManager::Instance();
    return {};
}

Task KorrinConsentFlowInitializeEntity::Load() {
    // A fresh latch, so that one set by an earlier run does not end this wait at once. The reset
    // must come before the flow starts, or it could wipe out a callback that has already come.
    _checkTask = {};
    Service<Consent>().RunStartUpFlow({this, [this] { _checkTask.Set(); }});
    return _checkTask.Wait();
}

Task OnlineServicesGameInitializeEntity::Load() {
    return OnlineServicesManager::Instance()->LoadingAwait();
}

Task AdvertisementGameInitializeEntity::Load() {
    // Done before the call of Instance below, so that a manager made there already finds this
    // config. Without one, the current config stays.
    if (_config)
        *AdvertisementManager::Config = _config;
    return AdvertisementManager::Instance()->LoadingAwait();
}

Task PostAdvertisementGameInitializeEntity::Load() {
    AnalyticsManager::Instance();
    InAppManager::Instance();
    return {};
}

Task InitializePurchasingGameInitializeEntity::Load() {
    InAppManager::Instance()->InitializePurchasing();
    return {};
}

Task DummyGameInitializeEntity::Load() {
    // Turns milliseconds into seconds: 1500 gives 1.5, where a division of integers would give 1.
    // Zero and the default of -1 mean no delay.
    return _dummyDelay > 0 ? Delay(static_cast<float>(_dummyDelay) / 1000) : Task();
}

} // namespace framework
