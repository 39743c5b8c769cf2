// The date and the time of day.
#pragma once

#include "engine/core/date_time.h"

namespace engine {

class Clock {
public:
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime UtcNow();

    /// Leaves the system's clock: it is now `now` (local, unless its kind says otherwise), and from here on the date
    /// moves with the frames' real time.
    static void Set(DateTime now);
};

} // namespace engine
