#pragma once

#include <cstdint>

#include "engine/core/time.h"

namespace engine {

/// A moment on one of the frame loop's clocks, never within the frame in which it was set.
class Deadline {
public:
    using Clock = double (*)();

    explicit Deadline(double seconds = 0, Clock clock = &Time::Now)
        : _clock(clock), _due(clock() + (seconds > 0 ? seconds : 0) - Tolerance), _frame(Time::Frame()) {}

    bool HasPassed() const { return Time::Frame() > _frame && _clock() >= _due; }

private:
    /// Keeps rounding from adding a frame to a wait that is a whole number of frames long.
    static constexpr double Tolerance = 1e-6;

    Clock _clock;
    double _due;
    int64_t _frame;
};

} // namespace engine
