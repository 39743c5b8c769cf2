#pragma once

#include "engine/platform/device.h"
#include "framework/runtime/singleton.h"

namespace framework {

/// Knows whether the device has a connection.
class NetworkManager : public Singleton<NetworkManager> {
public:
    /// Seconds of real time between checks.
    static constexpr float CheckFrequency = 1;

    /// With HasNetwork; also raised when one kind of connection gives way to another.
    Event<bool> OnNetworkReachabilityChanged;

    void Initialize() override;

    bool HasNetwork() const { return _networkReachability != NetworkReachability::NotReachable; }
    NetworkReachability GetNetworkReachability() const { return _networkReachability; }
    void SetNetworkReachability(NetworkReachability reachability);

private:
    Routine Watch();

    NetworkReachability _networkReachability = NetworkReachability::NotReachable;
};

} // namespace framework
