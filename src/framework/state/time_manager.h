// The game's time scale. The player's clocks (time away, time played, the day) are in framework/player/player_clocks.h.
#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "framework/runtime/singleton.h"

namespace framework {

/// A gradual change of the time scale, over seconds of real time.
struct TimeChangeInfo {
    float TimeScale = 1;
    float SwitchDuration = 0;
    engine::Ease Ease = engine::Ease::OutQuad;
    Curve SwitchCurve = Curve::Linear();

    static TimeChangeInfo Default() { return {1, 0.5f}; }
    static TimeChangeInfo DefaultSlowMo() { return {0.05f, 0.5f}; }
    static TimeChangeInfo DefaultForce() { return {1, 0}; }
    static TimeChangeInfo DefaultSlowMoForce() { return {0.05f, 0}; }

    BOOST_DESCRIBE_CLASS(TimeChangeInfo, (), (TimeScale, SwitchDuration, Ease, SwitchCurve), (), ())
};

/// The one way to change the time scale. It keeps the fixed step and the longest frame in proportion.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr float DefaultTimeScale = 1, ZeroTimeScale = 0;

    /// Raised before an immediate change, and not by a gradual one.
    Event<> OnZeroTimeScaleSet, OnDefaultTimeScaleSet;

    TimeManager();

    float CurrentValue() const { return Time::Scale(); }
    float GetTime(bool isUnscaled = false) const {
        return static_cast<float>(isUnscaled ? Time::RealNow() : Time::Now());
    }
    float DefaultMaxDeltaTime() const { return _defaultMaxDeltaTime; }
    float DefaultFixedDeltaTime() const { return _defaultFixedDeltaTime; }

    void SetTimeScale(float newValue);
    void SetTimeScaleImmediate(float timeScale) { SetTimeScale(timeScale); }
    void SetDefaultImmediate() { SetTimeScale(DefaultTimeScale); }
    void SetZeroImmediate() { SetTimeScale(ZeroTimeScale); }
    Tween SetTimeScale(const TimeChangeInfo& changeInfo, Action callback = {});
    void SetDefault(float switchDuration, Action callback = {});
    /// Takes a gradual change to its end.
    void StopAll() { std::exchange(_currentTweener, {}).Complete(); }

private:
    void Set(float scale);

    bool _shouldChangeFixedDelta;
    float _defaultMaxDeltaTime = Time::MaxDelta();
    float _defaultFixedDeltaTime = Time::FixedDelta();
    Tween _currentTweener;
};

/// The base of components that must be switched off while the game is frozen.
class TimeScaleHandler : public Component {
protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    virtual void DefaultTimeScaleSet();
    virtual void ZeroTimeScaleSet();
    virtual void SwitchActivity(bool /*isActive*/) {}

    bool WasZero() const { return _wasZero; }

private:
    bool _wasZero = false;

    BOOST_DESCRIBE_CLASS(TimeScaleHandler, (Component), (), (), ())
};

/// Holds a body still while the game is frozen, and gives it back its own kinematic flag afterwards.
class RigidbodyTimeScaleHandler : public TimeScaleHandler {
public:
    void WhenLoaded() override;

protected:
    void ZeroTimeScaleSet() override;
    void SwitchActivity(bool isActive) override;

private:
    Ref<Rigidbody> _rigidbody;
    bool _prevValue = false;

    BOOST_DESCRIBE_CLASS(RigidbodyTimeScaleHandler, (TimeScaleHandler), (), (), (_rigidbody))
};

} // namespace framework
