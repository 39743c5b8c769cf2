/*
 * Raises a link at once, or queues it when nobody listens.
 */
#include "engine/platform/deep_links.h"

namespace engine {

void DeepLinks::Receive(std::string key) {
    if (OnDeepLink.IsEmpty())
        _pending.push_back(std::move(key));
    else
        OnDeepLink.Raise(key);
}

} // namespace engine
