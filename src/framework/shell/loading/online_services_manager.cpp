/*
 * Starts the online services, and lets a one-frame delay, not their outcome, set the latch that
 * LoadingAwait waits for.
 */
#include "framework/shell/loading/online_services_manager.h"

#include "engine/platform/online_services.h"
#include "framework/runtime/delay_manager.h"

namespace framework {

void OnlineServicesManager::Initialize() {
    Service<OnlineServices>().StartInitialization("production");
    DelayManager::Instance()->ExecuteInOneFrame({this, [this] { _initializeTask.Set(); }});
}

} // namespace framework
