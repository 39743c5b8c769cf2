// A countdown to one action that is started again and again for as long as the game runs.
#pragma once

#include "framework/runtime/custom_updater.h"

namespace framework {

/// Counts real time, also that of a pause, down to its action. Unlike a timer, it joins the updater once and stays:
/// starting and stopping only arm and disarm it, so that a retry every few seconds costs the heap nothing.
class RetryTimer : public Object, public ICustomUpdate {
public:
    explicit RetryTimer(Action onComplete) : _onComplete(std::move(onComplete)) {}

    bool IsRunning() const { return _isRunning; }
    /// From `seconds` on, in place of any earlier count.
    void Start(float seconds);
    void Stop() { _isRunning = false; }
    void CustomUpdate(float deltaTime) override;

private:
    Action _onComplete;
    float _secondsLeft = 0;
    bool _isRunning = false;
    bool _isRegistered = false;
};

} // namespace framework
