#pragma once

#include "framework/runtime/singleton.h"
#include "framework/shell/haptics/taptic_invoker.h"

namespace framework {

/// Plays vibration: `TapticManager::Instance()->Impact(ImpactFeedback::Light)`. Every request does nothing when the
/// player has switched it off or the device cannot do it.
class TapticManager : public Singleton<TapticManager> {
public:
    TapticManager();

    bool IsSupported() const { return _currentInvoker->IsSupported(); }
    bool CanPlayTaptic() const;
    void SwitchTapticAvailability();

    void Impact(ImpactFeedback feedback);
    void CustomImpact(float amplitude, float frequency);
    /// The device's plain buzz.
    void Vibrate();

    /// A kind has at most one loop.
    void StartImpactLoop(LoopImpactInfo info);
    void StopImpactLoop(LoopImpactInfo info);

    /// At most one element plays in a frame.
    RoutineHandle Play(Ref<ComplexTapticInfo> info);
    void Play(const ComplexTapticElement& element) { Impact(element.Impact); }
    void StopTaptic(const RoutineHandle& routine) { routine.Stop(); }

private:
    void ImpactLoop(LoopImpactInfo info);
    Routine PlayPattern(Ref<ComplexTapticInfo> info);

    std::unique_ptr<TapticInvokerBase> _currentInvoker;
    std::map<ImpactFeedback, RoutineHandle> _loopImpacts;
};

} // namespace framework
