// What a caller tells a screen or popup when it shows or hides it.
#pragma once

#include "framework/framework.h"

namespace framework {

/// The base of every screen's own show data.
struct ScreenBaseShowInfo {
    bool ShouldShowWithAnimation = true;

    virtual ~ScreenBaseShowInfo() = default;
};

/// May be null. A screen casts it to its own kind with `std::dynamic_pointer_cast`.
using ShowInfoPtr = std::shared_ptr<ScreenBaseShowInfo>;

struct ScreenBaseHideInfo {
    bool IsCreationHide = false;
    bool ShouldHideWithAnimation = true;
    /// Whether the screens manager lifts the `Default` input block.
    bool ShouldUnBlockUiOnHide = true;
};

} // namespace framework
