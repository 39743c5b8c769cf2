// How each platform turns an impulse into vibration.
#pragma once

#include "engine/platform/vibrator.h"
#include "framework/scene_kit/feedback/impact_feedback.h"

namespace framework {

class TapticInvokerBase {
public:
    virtual ~TapticInvokerBase() = default;

    virtual bool IsSupported() const = 0;
    virtual void Impact(ImpactFeedback feedback) = 0;
    virtual void CustomImpact(float amplitude, float frequency) = 0;
};

/// For a device with no motor.
class DummyTapticInvoker final : public TapticInvokerBase {
public:
    bool IsSupported() const override { return false; }
    void Impact(ImpactFeedback /*feedback*/) override {}
    void CustomImpact(float /*amplitude*/, float /*frequency*/) override {}
};

/// Drives the application's Vibrator.
class AndroidTapticInvoker final : public TapticInvokerBase {
public:
    /// The lowest API level at which the amplitude can be set.
    static constexpr int TapticSupportVersion = 26;

    AndroidTapticInvoker();

    /// 0 when the system's description does not tell.
    int SdkVersion() const { return _sdkVersion; }
    bool IsSupported() const override { return _sdkVersion >= TapticSupportVersion; }
    void Impact(ImpactFeedback feedback) override;
    /// `frequency` is taken as the duration in milliseconds.
    void CustomImpact(float amplitude, float frequency) override;

    // Where amplitudes are not supported, these vibrate without them.
    void Vibrate(int milliseconds, int amplitude);
    void Vibrate(Vibration vibration);
    void Vibrate(int milliseconds);

private:
    int _sdkVersion = 0;
};

} // namespace framework
