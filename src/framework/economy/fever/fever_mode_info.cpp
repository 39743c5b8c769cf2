/*
 * Runs the fever meter through its states: filling, ready, active and empty again. Changes of the
 * value pass through SetCurrentValue, which decides readiness, may start the fever at once and
 * tells the listeners. Activate spends one activation and starts a timer, whose completion leads
 * to FinishFever.
 */
#include "framework/economy/fever/fever_mode_info.h"

namespace framework {

void FeverModeInfo::Initialize(int activationCount) {
    _activationCountLeft = activationCount;
    SetCurrentValue(0);
}

bool FeverModeInfo::CanUpdate() const {
    // With CanDecreaseOnMax off, a full meter stands still until it is activated; with it on, the
    // meter goes on draining and can lose its readiness.
    return !_isActive && _activationCountLeft >= 1 && (_feverModeSettings->CanDecreaseOnMax || !_allowActivation);
}

void FeverModeInfo::Update(float deltaTime) {
    if (CanUpdate())
        SetCurrentValue(_currentValue - _feverModeSettings->ValueDecreasePerSecond * deltaTime);
}

void FeverModeInfo::AddValue(float value) {
    // Clear comes through here too, so it also does nothing while the meter may not move.
    if (CanUpdate())
        SetCurrentValue(_currentValue + value);
}

void FeverModeInfo::SetCurrentValue(float value) {
    const FeverModeSettings& settings = *_feverModeSettings;
    _currentValue = value;
    if (value < 0) {
        _currentValue = 0;
    } else if (value >= settings.MaxValue) {
        _allowActivation = true;
        _currentValue = settings.MaxValue;
        settings.ReadyActivateImpact.Impact();
        OnReadyToActivate.Raise();
        // The fever then starts inside this call, so OnActivated is raised before the progress
        // event below.
        if (settings.IsAutoActive)
            Activate();
    } else {
        _allowActivation = false;
    }
    OnProgressUpdated.Raise();
}

void FeverModeInfo::Activate() {
    const FeverModeSettings& settings = *_feverModeSettings;
    _isActive = true;
    _allowActivation = false;
    settings.ActivateImpact.Impact();
    // Spent and saved at the start, so a fever that is cut short still counts.
    --_activationCountLeft;
    settings.TrySaveActivationCount(_activationCountLeft);

    // Activating during a fever restarts the countdown; the earlier timer goes first, so that it
    // does not end the new fever early.
    ForgetTimer();
    if (settings.DurationUpdateType == TimeUpdateType::Unscaled)
        _activationTimer = MakeOwned<UnscaledTimer>(settings.FeverDuration);
    else
        _activationTimer = MakeOwned<Timer>(settings.FeverDuration);
    _activationTimer->OnComplete.Add(this, &FeverModeInfo::FinishFever);
    _activationTimer->Start();
    OnActivated.Raise();
}

void FeverModeInfo::FinishFever() {
    // Letting go of the timer inside its own completion is safe: its memory outlives the call.
    _activationTimer = nullptr;
    _isActive = false;
    // MaxValue is above 0, so 0 takes the last branch: readiness is cleared, and progress is
    // raised before OnFinished.
    SetCurrentValue(0);
    _feverModeSettings->FinishImpact.Impact();
    OnFinished.Raise();
    if (_activationCountLeft <= 0)
        OnActivationCountEmptied.Raise();
}

void FeverModeInfo::Disable() {
    ForgetTimer();
}

void FeverModeInfo::ForgetTimer() {
    if (!_activationTimer)
        return;
    _activationTimer->Clear();
    _activationTimer = nullptr;
}

} // namespace framework
