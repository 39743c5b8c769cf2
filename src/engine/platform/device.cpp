#include "engine/platform/device.h"

#include <algorithm>

#include <ifaddrs.h>
#include <net/if.h>

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

namespace {

bool LeadsOutside(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

// The opener would also run a local file, or take a leading dash for an option.
bool IsSafeToOpen(std::string_view url) {
    const bool hasKnownScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return hasKnownScheme && std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

} // namespace

bool Device::OpenUrl(const std::string& url) {
    if (IsSafeToOpen(url) && Launch(url))
        return true;
    LogWarning("cannot open the address \"{}\"", url);
    return false;
}

NetworkReachability SystemDevice::Reachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return NetworkReachability::NotReachable;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        if (LeadsOutside(*link))
            return NetworkReachability::ViaLocalAreaNetwork;
    return NetworkReachability::NotReachable;
}

int SystemDevice::SystemMemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

bool SystemDevice::Launch(const std::string& url) {
    // SDL passes the address to the desktop's opener as one argument, with no shell between.
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace engine
