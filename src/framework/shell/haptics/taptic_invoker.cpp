/*
 * Turns kinds of impulse into durations and amplitudes for the Vibrator. The API level is read
 * once, in the constructor, and decides in the overloads that take amplitudes whether these are
 * passed on. Impact builds its patterns from three fixed pulses.
 */
#include "framework/shell/haptics/taptic_invoker.h"

#include "engine/core/text_format.h"

namespace framework {

namespace {

struct Pulse {
    int duration, amplitude;
};

constexpr Pulse LightPulse{20, 40}, MediumPulse{40, 120}, HeavyPulse{80, 255};
constexpr int GapDuration = 20;

// Each pulse adds two entries to both lists, a silent wait and the pulse itself, so the lists stay
// equally long. The first wait is 0: LightPulse and HeavyPulse give the durations 0, 20, 20, 80
// and the amplitudes 0, 40, 0, 255.
Vibration Waveform(std::initializer_list<Pulse> pulses) {
    Vibration waveform;
    for (const Pulse& pulse : pulses) {
        const int wait = waveform.durations.empty() ? 0 : GapDuration;
        waveform.durations.insert(waveform.durations.end(), {wait, pulse.duration});
        waveform.amplitudes.insert(waveform.amplitudes.end(), {0, pulse.amplitude});
    }
    return waveform;
}

/// The description reads like "Android OS 13 / API-33 (...)".
int ParseApiLevel(std::string_view description) {
    // At most three characters after the first dash are parsed. Without a dash or a number the
    // level is 0, which counts as unsupported.
    const size_t dash = description.find('-');
    return dash == std::string_view::npos ? 0 : ParseInt(description.substr(dash + 1, 3)).value_or(0);
}

} // namespace

AndroidTapticInvoker::AndroidTapticInvoker() : _sdkVersion(ParseApiLevel(Service<Vibrator>().SystemDescription())) {}

void AndroidTapticInvoker::Impact(ImpactFeedback feedback) {
    switch (feedback) {
    case ImpactFeedback::Light:
        return Vibrate(Waveform({LightPulse}));
    case ImpactFeedback::Medium:
        return Vibrate(Waveform({MediumPulse}));
    case ImpactFeedback::Heavy:
        return Vibrate(Waveform({HeavyPulse}));
    case ImpactFeedback::Selection:
        return Vibrate(LightPulse.duration, LightPulse.amplitude);
    case ImpactFeedback::Success:
        return Vibrate(Waveform({LightPulse, HeavyPulse}));
    case ImpactFeedback::Warning:
        return Vibrate(Waveform({HeavyPulse, MediumPulse}));
    case ImpactFeedback::Failure:
        return Vibrate(Waveform({MediumPulse, MediumPulse, HeavyPulse, LightPulse}));
    case ImpactFeedback::None:
        return;
    }
}

void AndroidTapticInvoker::CustomImpact(float amplitude, float frequency) {
    // The casts cut off fractions, so a frequency of 99.9 gives 99 milliseconds.
    Vibrate(static_cast<int>(frequency), static_cast<int>(amplitude));
}

void AndroidTapticInvoker::Vibrate(int milliseconds, int amplitude) {
    Service<Vibrator>().PlayOnce(milliseconds, IsSupported() ? std::optional(amplitude) : std::nullopt);
}

void AndroidTapticInvoker::Vibrate(Vibration vibration) {
    // Only the durations remain; the parameter is a copy, so the caller's waveform keeps its
    // amplitudes.
    if (!IsSupported())
        vibration.amplitudes.clear();
    Service<Vibrator>().Play(vibration);
}

void AndroidTapticInvoker::Vibrate(int milliseconds) {
    Service<Vibrator>().PlayOnce(milliseconds, std::nullopt);
}

} // namespace framework
