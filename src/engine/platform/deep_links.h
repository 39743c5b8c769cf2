// Links that open the game at a chosen place. A phone hands them over from the intent that started or resumed the
// game; here the `--deep-link` option of the programs does. Reach it with `Service<DeepLinks>()`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class DeepLinks {
public:
    /// With the link's key.
    Event<const std::string&> OnDeepLink;

    /// Raises OnDeepLink. A link that comes while nobody listens, as one that started the game, waits for TakePending.
    void Receive(std::string key);
    /// The links that nobody has heard yet, oldest first; they are then forgotten.
    std::vector<std::string> TakePending() { return std::exchange(_pending, {}); }

private:
    std::vector<std::string> _pending;
};

} // namespace engine
