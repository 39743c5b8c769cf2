#include "engine/platform/frame_pacing.h"

#include <algorithm>
#include <thread>

namespace engine {

using namespace std::chrono_literals;

void FramePacing::SetVSyncCount(int count) {
    _vSyncCount = std::clamp(count, 0, 4);
}

std::chrono::nanoseconds FramePacing::FrameLength(int refreshRate) const {
    constexpr std::chrono::nanoseconds second = 1s;
    if (_vSyncCount == 0)
        return second / _targetFrameRate;
    // Some drivers do not wait for the display. A little less than its period holds those back and leaves the others
    // be.
    return second * _vSyncCount / (refreshRate > 0 ? refreshRate : DefaultFrameRate) * 97 / 100;
}

void FramePacing::WaitForNextFrame(int refreshRate) {
    _due = std::max(_due + FrameLength(refreshRate), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_due);
}

} // namespace engine
