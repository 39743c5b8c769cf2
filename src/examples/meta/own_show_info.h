// The show info that an example makes for its own parts, in place of the hub's plain one.
#pragma once

#include "examples/examples.h"
#include "framework/ui/screens/screen_infos.h"

namespace examples {

/// Of the example's own kind, and animated as the info that it replaces.
template <std::derived_from<ScreenBaseShowInfo> Info>
std::shared_ptr<Info> OwnShowInfo(const ShowInfoPtr& replaced) {
    auto info = std::make_shared<Info>();
    if (replaced)
        info->ShouldShowWithAnimation = replaced->ShouldShowWithAnimation;
    return info;
}

} // namespace examples
