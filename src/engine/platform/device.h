// The machine that the game runs on. An outside service: reach it with `Service<Device>()`.
#pragma once

#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Device {
public:
    virtual ~Device() = default;

    /// Whether there is a connection that could lead to the internet; nothing is sent to find out.
    virtual NetworkReachability Reachability() const = 0;
    virtual int SystemMemoryMegabytes() const = 0;

    /// Hands an http, https or mailto address to the user's own program for it. Warns and returns false for any
    /// other address, and when nothing could be started.
    bool OpenUrl(const std::string& url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

/// This computer.
class SystemDevice final : public Device {
public:
    NetworkReachability Reachability() const override;
    int SystemMemoryMegabytes() const override;

private:
    bool Launch(const std::string& url) override;
};

} // namespace engine
