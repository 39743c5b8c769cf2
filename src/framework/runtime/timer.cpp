#include "framework/runtime/timer.h"

namespace framework {

void TimerBase::Start() {
    Reset(true);
    if (!std::exchange(_isRegistered, true))
        SetRegistered(true);
}

void TimerBase::Stop() {
    Reset(false);
    if (std::exchange(_isRegistered, false))
        SetRegistered(false);
}

void TimerBase::Reset(bool shouldRun) {
    _currentValue = 0;
    _isRunning = shouldRun;
}

void TimerBase::Clear() {
    Stop();
    OnComplete.Clear();
    OnTick.Clear();
}

void TimerBase::CustomUpdate(float deltaTime) {
    if (_isRunning)
        Tick(deltaTime);
}

void TimerBase::Tick(float deltaTime) {
    _currentValue = std::min(_currentValue + deltaTime, _endValue);
    bool hasEnded = _currentValue >= _endValue;
    OnTick.Raise(deltaTime);
    if (hasEnded) {
        Stop();
        OnComplete.Raise();
        OnComplete.Clear();
    }
}

void Timer::SetRegistered(bool isRegistered) {
    Ref<CustomUpdater> updater = CustomUpdater::Instance();
    isRegistered ? updater->Register(this) : updater->Unregister(this);
}

void UnscaledTimer::SetRegistered(bool isRegistered) {
    Ref<CustomUpdater> updater = CustomUpdater::Instance();
    isRegistered ? updater->RegisterUnscaled(this) : updater->UnregisterUnscaled(this);
}

} // namespace framework
