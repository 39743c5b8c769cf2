#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/context.h"

namespace engine {

namespace {

constexpr float ShortestFixedStep = 0.0001f;
/// Lets three frames of 1/150 s make one step of 0.02 s in spite of rounding.
constexpr double Tolerance = 1e-7;

struct Clocks {
    float scale = 1;
    float fixedDelta = 0.02f;
    float maxDelta = 1.0f / 3;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double pausedTime = 0;
    double fixedNow = 0;
    int64_t frame = 0;
    bool isInFixedStep = false;

    Clocks() { current = this; }
    Clocks(const Clocks&) = delete;
    Clocks& operator=(const Clocks&) = delete;
    ~Clocks() {
        if (current == this)
            current = nullptr;
    }

    /// The application's clocks, kept at hand: the animators, tweens and controllers read them hundreds of times a
    /// frame. They are made with the application and go with it.
    static inline Clocks* current = nullptr;
};

/// Makes the clocks on the first read, apart, so that the reads that find them made are inlined.
[[gnu::noinline]] Clocks& MadeState() {
    return Service<Clocks>();
}

Clocks& State() {
    return Clocks::current ? *Clocks::current : MadeState();
}

} // namespace

float Time::Delta() {
    const Clocks& clocks = State();
    return clocks.isInFixedStep ? clocks.fixedDelta : clocks.delta;
}

float Time::UnscaledDelta() {
    return State().unscaledDelta;
}

double Time::Now() {
    return State().now;
}

double Time::UnscaledNow() {
    return State().unscaledNow;
}

double Time::RealNow() {
    const Clocks& clocks = State();
    return clocks.unscaledNow + clocks.pausedTime;
}

int64_t Time::Frame() {
    return State().frame;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    State().scale = std::max(0.0f, scale);
}

float Time::FixedDelta() {
    return State().fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
    State().fixedDelta = std::max(ShortestFixedStep, seconds);
}

float Time::MaxDelta() {
    return State().maxDelta;
}

void Time::SetMaxDelta(float seconds) {
    State().maxDelta = std::max(0.0f, seconds);
}

void Time::BeginFrame(float seconds) {
    Clocks& clocks = State();
    ++clocks.frame;
    clocks.unscaledDelta = seconds;
    clocks.unscaledNow += seconds;
    clocks.delta = std::min(seconds, std::max(clocks.maxDelta, clocks.fixedDelta)) * clocks.scale;
    clocks.now += clocks.delta;
}

bool Time::NextFixedStep() {
    Clocks& clocks = State();
    clocks.isInFixedStep = clocks.fixedNow + clocks.fixedDelta <= clocks.now + Tolerance;
    if (clocks.isInFixedStep)
        clocks.fixedNow += clocks.fixedDelta;
    return clocks.isInFixedStep;
}

void Time::AddPausedTime(double seconds) {
    State().pausedTime += seconds;
}

} // namespace engine
