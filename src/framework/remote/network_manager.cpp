/*
 * Polls the device's reachability in an endless routine and raises an event when it changes.
 */
#include "framework/remote/network_manager.h"

#include "framework/runtime/delay_manager.h"

namespace framework {

void NetworkManager::Initialize() {
    // Set directly, so the starting state raises no event.
    _networkReachability = Service<Device>().Reachability();
    DelayManager::Instance()->ExecuteRoutine(Watch());
}

void NetworkManager::SetNetworkReachability(NetworkReachability reachability) {
    // The new value is stored before the event, so HasNetwork is current for listeners.
    if (std::exchange(_networkReachability, reachability) != reachability)
        OnNetworkReachabilityChanged.Raise(HasNetwork());
}

Routine NetworkManager::Watch() {
    while (true) {
        SetNetworkReachability(Service<Device>().Reachability());
        co_await Wait::RealSeconds(CheckFrequency);
    }
}

} // namespace framework
