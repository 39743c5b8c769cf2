#pragma once

#include "framework/framework.h"

namespace framework {

/// Which clock time-based work follows: the scaled frame, the fixed step or the unscaled frame.
enum class TimeUpdateType { None, Default, Fixed, Unscaled };
BOOST_DESCRIBE_ENUM(TimeUpdateType, None, Default, Fixed, Unscaled)

} // namespace framework
