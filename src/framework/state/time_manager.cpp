/*
 * Changes the game's time scale, at once or through a tween, and switches components off while the
 * game is frozen. Both ways end in Set, which adjusts the longest frame and, if configured, the
 * fixed step along with the scale. An immediate change to 0 or 1 also raises an event, which
 * handlers listen to while they are enabled. A handler frozen at 0 stays off through other scales
 * until the default is set immediately.
 */
#include "framework/state/time_manager.h"

#include "framework/state/game_container.h"

namespace framework {

TimeManager::TimeManager()
    : _shouldChangeFixedDelta(GameContainer::Instance()->ShouldChangeFixedDeltaTimeInTimeManager()) {}

void TimeManager::SetTimeScale(float newValue) {
    if (MathUtils::IsEquals(newValue, DefaultTimeScale))
        OnDefaultTimeScaleSet.Raise();
    else if (MathUtils::IsEquals(newValue, ZeroTimeScale))
        OnZeroTimeScaleSet.Raise();
    // Completing a running tween writes its final scale, so this must come before Set or the old
    // target would overwrite the new value.
    StopAll();
    Set(newValue);
}

Tween TimeManager::SetTimeScale(const TimeChangeInfo& changeInfo, Action callback) {
    StopAll();
    return _currentTweener = Tweens::To(this, &Time::Scale, {this, &TimeManager::Set}, changeInfo.TimeScale,
                                        changeInfo.SwitchDuration)
                                 .SetEase(changeInfo.Ease, changeInfo.SwitchCurve)
                                 .SetUnscaled()
                                 .OnComplete(std::move(callback));
}

void TimeManager::SetDefault(float switchDuration, Action callback) {
    SetTimeScale({DefaultTimeScale, switchDuration}, std::move(callback));
}

void TimeManager::Set(float scale) {
    // The fixed step is left alone here, since multiplying it by 0 would leave a step of no
    // length.
    if (MathUtils::IsEquals(scale, ZeroTimeScale)) {
        Time::SetMaxDelta(0);
    } else {
        if (_shouldChangeFixedDelta)
            Time::SetFixedDelta(_defaultFixedDeltaTime * scale);
        // Freezing sets the longest frame to 0, from which no ratio can restore it, so leaving a
        // freeze starts from the default. Otherwise the present value is rescaled: going from
        // scale 1 to 0.5 turns 0.1 into 0.1 / (1 / 0.5) = 0.05.
        const bool wasFrozen = MathUtils::IsEquals(Time::Scale(), ZeroTimeScale);
        Time::SetMaxDelta(wasFrozen ? _defaultMaxDeltaTime * scale : Time::MaxDelta() / (Time::Scale() / scale));
    }
    // Comes last because the lines above still need the old scale.
    Time::SetScale(scale);
}

void TimeScaleHandler::WhenEnabled() {
    TimeManager::Instance()->OnDefaultTimeScaleSet.Add(this, &TimeScaleHandler::DefaultTimeScaleSet);
    TimeManager::Instance()->OnZeroTimeScaleSet.Add(this, &TimeScaleHandler::ZeroTimeScaleSet);
}

void TimeScaleHandler::WhenDisabled() {
    TimeManager::Instance()->OnDefaultTimeScaleSet.RemoveAll(this);
    TimeManager::Instance()->OnZeroTimeScaleSet.RemoveAll(this);
}

void TimeScaleHandler::DefaultTimeScaleSet() {
    // Clears the flag as it reads it, so a default scale set without a freeze before it switches
    // nothing.
    if (std::exchange(_wasZero, false))
        SwitchActivity(true);
}

void TimeScaleHandler::ZeroTimeScaleSet() {
    _wasZero = true;
    SwitchActivity(false);
}

void RigidbodyTimeScaleHandler::WhenLoaded() {
    if (!_rigidbody)
        _rigidbody = GetComponent<Rigidbody>();
}

void RigidbodyTimeScaleHandler::ZeroTimeScaleSet() {
    // A second freeze would otherwise take the frozen flag for the body's own.
    if (_rigidbody && !WasZero())
        _prevValue = _rigidbody->IsKinematic();
    // The base call sets the frozen flag and makes the body kinematic, so the body's own flag has
    // to be read before it.
    TimeScaleHandler::ZeroTimeScaleSet();
}

void RigidbodyTimeScaleHandler::SwitchActivity(bool isActive) {
    // A body that was kinematic before the freeze stays so afterwards.
    if (_rigidbody)
        _rigidbody->SetIsKinematic(!isActive || _prevValue);
}

} // namespace framework
