// The account and cloud services that a store's version of the game signs in to. An outside service: reach it with
// `Service<OnlineServices>()`. This platform has none, so the base class, which does nothing, serves.
#pragma once

#include <string_view>

namespace engine {

class OnlineServices {
public:
    virtual ~OnlineServices() = default;

    /// Returns at once; the outcome is not reported.
    virtual void StartInitialization(std::string_view /*environment*/) {}
};

} // namespace engine
