// The kinds of vibration, and the authored ways of stringing them together.
#pragma once

#include "framework/framework.h"

namespace framework {

enum class ImpactFeedback { Light, Medium, Heavy, Selection, Success, Warning, Failure, None };
BOOST_DESCRIBE_ENUM(ImpactFeedback, Light, Medium, Heavy, Selection, Success, Warning, Failure, None)

/// One impulse, repeated.
struct LoopImpactInfo {
    framework::ImpactFeedback ImpactFeedback = framework::ImpactFeedback::Light;
    /// Seconds between impulses.
    float Delay = 0;

    BOOST_DESCRIBE_CLASS(LoopImpactInfo, (), (ImpactFeedback, Delay), (), ())
};

struct ComplexTapticElement {
    /// Seconds from the pattern's start.
    float Time = 0;
    ImpactFeedback Impact = ImpactFeedback::Light;

    BOOST_DESCRIBE_CLASS(ComplexTapticElement, (), (Time, Impact), (), ())
};

/// A timed pattern of impulses.
class ComplexTapticInfo : public Asset {
public:
    bool IsUnscaled = false;
    std::vector<ComplexTapticElement> Elements;
    int PlayIndex = 0;

    const ComplexTapticElement& CurrentElement() const { return Elements.at(PlayIndex); }

private:
    BOOST_DESCRIBE_CLASS(ComplexTapticInfo, (Asset), (IsUnscaled, Elements), (), ())
};

} // namespace framework
