/*
 * Tells the time from the system's clock until Set stores a start, then counts on from that.
 */
#include "engine/platform/clock.h"

#include <chrono>

#include "engine/core/context.h"
#include "engine/core/time.h"

namespace engine {

namespace {

struct SetClock {
    DateTime utc;
    double realTime = 0;
};

} // namespace

DateTime Clock::UtcNow() {
    // Set to 12:00:00 at real time 50, the clock reads 12:00:30 at real time 80.
    if (const SetClock* set = FindService<SetClock>())
        return set->utc.AddSeconds(Time::RealNow() - set->realTime);
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

void Clock::Set(DateTime now) {
    Service<SetClock>() = {now.ToUniversalTime(), Time::RealNow()};
}

} // namespace engine
