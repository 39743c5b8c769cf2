/*
 * Passes impulses to an invoker that is chosen once, by whether the device has a vibrator. Loops
 * and patterns are timed by DelayManager, and their impulses come back through Impact, so
 * switching vibration off silences them while their timing goes on.
 */
#include "framework/shell/haptics/taptic_manager.h"

#include "framework/runtime/delay_manager.h"
#include "framework/shell/haptics/taptic_manager_save_data.h"

namespace framework {

TapticManager::TapticManager() {
    if (Service<Vibrator>().Exists())
        _currentInvoker = std::make_unique<AndroidTapticInvoker>();
    else
        _currentInvoker = std::make_unique<DummyTapticInvoker>();
}

bool TapticManager::CanPlayTaptic() const {
    return *TapticManagerSaveData::IsEnabled && IsSupported();
}

void TapticManager::SwitchTapticAvailability() {
    *TapticManagerSaveData::IsEnabled = !*TapticManagerSaveData::IsEnabled;
}

void TapticManager::Impact(ImpactFeedback feedback) {
    if (CanPlayTaptic())
        _currentInvoker->Impact(feedback);
}

void TapticManager::CustomImpact(float amplitude, float frequency) {
    if (CanPlayTaptic())
        _currentInvoker->CustomImpact(amplitude, frequency);
}

void TapticManager::Vibrate() {
    if (CanPlayTaptic())
        Service<Vibrator>().Buzz();
}

void TapticManager::StartImpactLoop(LoopImpactInfo info) {
    if (!CanPlayTaptic())
        return;
    // Without this, a running loop of the same kind would lose its handle in the map and could no
    // longer be stopped.
    StopImpactLoop(info);
    ImpactLoop(info);
}

// Only the kind is looked at, not the delay. Nothing happens when that kind has no loop.
void TapticManager::StopImpactLoop(LoopImpactInfo info) {
    if (const auto loop = _loopImpacts.extract(info.ImpactFeedback))
        loop.mapped().Stop();
}

// Plays at once, then schedules itself and stores the new handle, so that a stop cancels the call
// that is pending.
void TapticManager::ImpactLoop(LoopImpactInfo info) {
    Impact(info.ImpactFeedback);
    _loopImpacts[info.ImpactFeedback] =
        DelayManager::Instance()->ExecuteInTime(info.Delay, {this, [this, info] { ImpactLoop(info); }});
}

RoutineHandle TapticManager::Play(Ref<ComplexTapticInfo> info) {
    return CanPlayTaptic() ? DelayManager::Instance()->ExecuteRoutine(PlayPattern(info)) : RoutineHandle();
}

Routine TapticManager::PlayPattern(Ref<ComplexTapticInfo> info) {
    const auto now = info->IsUnscaled ? &Time::RealNow : &Time::Now;
    const double start = now();
    // The position is kept in the asset, so one pattern should be played by one routine at a time.
    info->PlayIndex = 0;
    while (info && info->PlayIndex < std::ssize(info->Elements)) {
        // Elements play in list order, so they must be sorted by time. Two with the same time play
        // one frame apart.
        if (now() - start >= info->CurrentElement().Time) {
            Play(info->CurrentElement());
            ++info->PlayIndex;
        }
        co_await Wait::NextFrame();
    }
}

} // namespace framework
