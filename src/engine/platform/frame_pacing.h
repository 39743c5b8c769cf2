// How often a window shows a frame. The stepped clock takes no notice of it.
#pragma once

#include <chrono>

namespace engine {

/// Reached as `Service<FramePacing>()`.
class FramePacing {
public:
    static constexpr int DefaultFrameRate = 60;

    int TargetFrameRate() const { return _targetFrameRate; }
    /// Zero or less means the default.
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate > 0 ? rate : DefaultFrameRate; }

    int VSyncCount() const { return _vSyncCount; }
    /// With 1 to 4, a frame lasts that many refreshes of the display, whatever the target rate. 0 switches it off.
    void SetVSyncCount(int count);

    /// The shortest that a frame may be on a display of that many hertz (0 for unknown).
    std::chrono::nanoseconds FrameLength(int refreshRate) const;
    /// Sleeps until the next frame is due. A late frame is not made up for.
    void WaitForNextFrame(int refreshRate);

private:
    int _targetFrameRate = DefaultFrameRate;
    int _vSyncCount = 0;
    std::chrono::steady_clock::time_point _due;
};

} // namespace engine
