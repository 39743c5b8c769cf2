// The named easing functions, which shape a motion's progress over its time.
#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

/// `Unset` stands for the default (`OutQuad`), `Zero` is at the end from the start, and `Custom` says that a curve
/// is used instead.
// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash,
    Zero, Custom
};
BOOST_DESCRIBE_ENUM(Ease,
    Unset, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash,
    Zero, Custom)
// clang-format on

/// The progress at time `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float EvaluateEase(Ease ease, float t);

} // namespace engine
