#include "framework/economy/timing/successful_action_settings.h"

namespace framework {

const SuccessfulActionInfo* SuccessfulActionSettings::TypeForRatio(float ratio) const {
    for (const SuccessfulActionInfo& action : actions)
        if (action.MaxRatio >= ratio)
            return &action;
    return nullptr;
}

void SuccessfulActionSettings::WhenLoaded() {
    if (actions.empty())
        throw ContentError("\"actions\" needs at least one band");
    // The look-up takes the first band that reaches the value: a band after a higher one would never be found.
    for (size_t i = 1; i < actions.size(); ++i)
        if (!(actions[i].MaxRatio > actions[i - 1].MaxRatio))
            throw ContentError(fmt::format("\"actions\" must rise: band {} ends at {}, not above {}", i,
                                           actions[i].MaxRatio, actions[i - 1].MaxRatio));
}

} // namespace framework
