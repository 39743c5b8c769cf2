#include "framework/services/ads/retry_timer.h"

namespace framework {

void RetryTimer::Start(float seconds) {
    _secondsLeft = seconds;
    _isRunning = true;
    if (!std::exchange(_isRegistered, true))
        CustomUpdater::Instance()->RegisterUnscaled(this);
}

void RetryTimer::CustomUpdate(float deltaTime) {
    if (!_isRunning)
        return;
    _secondsLeft -= deltaTime;
    if (_secondsLeft > 0)
        return;
    // Disarmed first, so that the action may start it again.
    _isRunning = false;
    _onComplete();
}

} // namespace framework
