// A fever meter that its owner fills and ticks: full, it is ready, and a started fever runs on a timer, then empties
// it.
#pragma once

#include "framework/economy/fever/fever_mode_settings.h"
#include "framework/runtime/timer.h"

namespace framework {

class FeverModeInfo : public Object {
public:
    Event<> OnProgressUpdated, OnReadyToActivate, OnActivated, OnFinished, OnActivationCountEmptied;

    explicit FeverModeInfo(Ref<FeverModeSettings> settings) : _feverModeSettings(std::move(settings)) {}

    const Ref<FeverModeSettings>& Settings() const { return _feverModeSettings; }
    /// The running fever's countdown, or none.
    Ref<TimerBase> ActivationTimer() const { return _activationTimer.Get(); }

    /// With the saved count, or the maximum; the meter empty.
    void Initialize() { Initialize(_feverModeSettings->InitializeActivationCount()); }
    void Initialize(int activationCount);

    /// Drains by the settings' rate over `deltaTime`, while the meter may move.
    void Update(float deltaTime);
    /// Ignored while the meter may not move.
    void AddValue(float value);
    void AddDefaultValue() { AddValue(_feverModeSettings->DefaultAddValue); }
    void Clear() { AddValue(-_currentValue); }

    float CurrentValue() const { return _currentValue; }
    /// The only way the meter changes; a full one is ready, and starts at once when the settings say so.
    void SetCurrentValue(float value);
    float RelativeValue() const { return _currentValue / _feverModeSettings->MaxValue; }

    /// Starts a fever whatever the state; callers ask IsActive and CanActivate first.
    void Activate();
    /// Stops a running timer without ending the fever.
    void Disable();

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    bool AllowActivation() const { return _allowActivation; }
    void SetAllowActivation(bool allowActivation) { _allowActivation = allowActivation; }
    int ActivationCountLeft() const { return _activationCountLeft; }
    void SetActivationCountLeft(int count) { _activationCountLeft = count; }

    bool CanActivate() const { return _activationCountLeft > 0; }
    /// Whether the meter may fill and drain now.
    bool CanUpdate() const;

private:
    void FinishFever();
    void ForgetTimer();

    Ref<FeverModeSettings> _feverModeSettings;
    Owned<TimerBase> _activationTimer;
    float _currentValue = 0;
    bool _isActive = false;
    bool _allowActivation = false;
    int _activationCountLeft = 0;
};

/// What a screen's show info offers for the fever meter on it.
class IFeverModeScreenInfo {
public:
    virtual ~IFeverModeScreenInfo() = default;
    virtual Ref<FeverModeInfo> GetFeverModeInfo() const = 0;
    virtual void SetFeverModeInfo(Ref<FeverModeInfo> info) = 0;
};

} // namespace framework
