// Countdown timers that the custom updater advances.
#pragma once

#include "framework/runtime/custom_updater.h"

namespace framework {

class ITimer {
public:
    /// Its handlers are dropped once it has been raised.
    Event<> OnComplete;
    /// With the tick's length in seconds.
    Event<float> OnTick;

    virtual ~ITimer() = default;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

class TimerBase : public Object, public ITimer, public ICustomUpdate {
public:
    explicit TimerBase(float time) : _endValue(time) {}

    float EndValue() const { return _endValue; }
    float CurrentValue() const { return _currentValue; }
    bool IsRunning() const { return _isRunning; }

    void Start() override;
    void Stop() override;
    void Pause() override { _isRunning = false; }
    void Resume() override { _isRunning = true; }
    void SwitchRunningState(bool isActive) { _isRunning = isActive; }
    /// Back to 0, without starting or stopping the ticks.
    void Reset(bool shouldRun);
    /// Stops, and drops all handlers.
    void Clear();
    /// Ticks to the end, running or not.
    void Complete() { Tick(_endValue); }
    void CustomUpdate(float deltaTime) override;

private:
    virtual void SetRegistered(bool isRegistered) = 0;
    void Tick(float deltaTime);

    float _endValue;
    float _currentValue = 0;
    bool _isRunning = false;
    bool _isRegistered = false;
};

/// Counts scaled time.
class Timer : public TimerBase {
public:
    using TimerBase::TimerBase;

private:
    void SetRegistered(bool isRegistered) override;
};

/// Counts real time, also that of a pause.
class UnscaledTimer : public TimerBase {
public:
    using TimerBase::TimerBase;

private:
    void SetRegistered(bool isRegistered) override;
};

} // namespace framework
