/*
 * Answers the ends and the special cases first, then finds the rest in a table with one curve for
 * each family. The index arithmetic needs the enumeration to list In, Out and InOut of each family
 * together, in the table's order.
 */
#include "engine/core/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Bounce(float t) {
    // Four parabolas, each a quarter as high as the one before.
    const float x = (1 - t) * 2.75f;
    // At t = 0, x is 2.75 and the last parabola gives 0.015625 - 0.125 * 0.125 = 0; at t = 1, x is
    // 0 and the first gives 1.
    const float peak = x < 1 ? 0 : x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
    const float height = x < 1 ? 1 : x < 2 ? 0.25f : x < 2.5f ? 0.0625f : 0.015625f;
    return height - (x - peak) * (x - peak);
}

float Flash(float t) {
    // There, back and there again.
    const float x = t * 3;
    return x < 1 ? x : std::abs(x - 2);
}

/// The "in" form of each family, in the order of the enumeration; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
};

} // namespace

float EvaluateEase(Ease ease, float t) {
    if (ease == Ease::Zero || t >= 1)
        return 1;
    // The negated test sends NaN here too. Without this return, InExpo would start at 2^-10
    // instead of 0.
    if (!(t > 0))
        return 0;

    switch (ease) {
    case Ease::Unset:
        return EvaluateEase(Ease::OutQuad, t);
    case Ease::Flash:
        return Flash(t);
    case Ease::InFlash:
        return EvaluateEase(Ease::InQuad, Flash(t));
    case Ease::OutFlash:
        return EvaluateEase(Ease::OutQuad, Flash(t));
    case Ease::InOutFlash:
        return EvaluateEase(Ease::InOutQuad, Flash(t));
    default:
        break;
    }
    // Linear and Custom lie outside the families and leave the progress as it is.
    if (ease < Ease::InSine || ease > Ease::InOutBounce)
        return t;

    // OutCubic lies 7 past InSine: 7 / 3 = 2 picks the cubic curve and 7 % 3 = 1 its Out form, so
    // t = 0.5 gives 1 - 0.125 = 0.875.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace engine
