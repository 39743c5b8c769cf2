#pragma once

#include <cstdint>

namespace engine {

/// The frame loop's clocks, in seconds. All stand still within a frame.
class Time {
public:
    /// The frame's length, capped at MaxDelta and then scaled. Inside a fixed step it is FixedDelta.
    static float Delta();
    /// The frame's length, neither capped nor scaled. A pause of the application is not part of it.
    static float UnscaledDelta();

    /// Sums of the deltas since the start.
    static double Now();
    static double UnscaledNow();
    /// Like UnscaledNow, but it runs on while the application is paused.
    static double RealNow();
    /// The number of frames begun.
    static int64_t Frame();

    static float Scale();
    static void SetScale(float scale);
    static float FixedDelta();
    static void SetFixedDelta(float seconds);
    static float MaxDelta();
    static void SetMaxDelta(float seconds);

    // For the frame loop and the application.
    static void BeginFrame(float seconds);
    /// Enters the next fixed step that is due, or leaves the fixed steps and returns false.
    static bool NextFixedStep();
    static void AddPausedTime(double seconds);
};

} // namespace engine
