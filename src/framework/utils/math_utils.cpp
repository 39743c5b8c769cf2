/*
 * Rounds and compares numbers and draws random points in boxes, keeping no state besides the
 * shared random stream. Directed rounding of a float goes through the double overload, so both
 * follow one rule. A point outside an excluded box starts as a plain draw and is drawn again, axis
 * by axis, only when it lands in that box.
 */
#include "framework/utils/math_utils.h"

#include "framework/utils/random_utils.h"

namespace framework::MathUtils {

float Sing(float value) {
    return value > Tolerance ? 1.0f : value < -Tolerance ? -1.0f : 0.0f;
}

int CompareFloat(float a, float b) {
    return IsEquals(a, b) ? 0 : a > b ? 1 : -1;
}

bool IsEquals(float value, float equalValue, float accuracy) {
    return std::abs(value - equalValue) <= accuracy;
}

bool IsEquals(double value, double equalValue, double accuracy) {
    return std::abs(value - equalValue) <= accuracy;
}

bool Approximately(float a, float b) {
    // The comparison is strict, so the tiny positive floor is what lets 0 equal 0.
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(float value, ValueRoundType roundType) {
    bool isDirected = roundType == ValueRoundType::RoundUp || roundType == ValueRoundType::RoundDown;
    return isDirected ? RoundToInt(double{value}, roundType) : engine::RoundToInt(value);
}

int RoundToInt(double value, ValueRoundType roundType) {
    return roundType == ValueRoundType::RoundUp ? CeilToInt(value) : FloorToInt(value);
}

int RoundToNearestDigit(int value, int roundTo) {
    // Integer division drops the remainder, so with 5 both 17 gives 15 and -17 gives -15. The test
    // for 0 prevents a division by zero.
    return roundTo == 0 ? 0 : roundTo * (value / roundTo);
}

int RoundToNearestDigit(float value, int roundTo) {
    // With 5, 12 becomes 2.4, then 3, then 15. The product is formed as a double, so it cannot
    // overflow an int.
    return TruncateToInt(static_cast<double>(roundTo) * CeilToInt(value / static_cast<float>(roundTo)));
}

double Floor(double value, int digits) {
    double scale = std::pow(10.0, digits);
    // With one digit, 1.27 is scaled to 12.7, floored to 12 and returned as 1.2.
    return digits < 0 ? value : std::floor(value * scale) / scale;
}

float Floor(float value, int digits) {
    auto scale = static_cast<float>(std::pow(10.0, digits));
    return digits < 0 ? value : std::floor(value * scale) / scale;
}

double Ceil(double value, int digits) {
    double scale = std::pow(10.0, digits);
    return std::ceil(value * scale) / scale;
}

float Ceil(float value, int digits) {
    auto scale = static_cast<float>(std::pow(10.0, digits));
    return std::ceil(value * scale) / scale;
}

Vector3 GetRandomPoint(const Bounds& bounds, VectorAxis axis) {
    Vector3 point;
    for (int i = 0; i < 3; ++i)
        point[i] = Random::Range(bounds.Min()[i], bounds.Max()[i]);
    return VectorUtills::CorrectAxis(point, axis);
}

std::optional<Vector3> GetRandomPoint(const Bounds& bounds, const Bounds& exclude, VectorAxis axis) {
    if (IsInsideArea(bounds, exclude))
        return std::nullopt;
    Vector3 point = GetRandomPoint(bounds, axis);
    if (!exclude.Contains(point))
        return point;
    // Each axis is drawn from the strip below or above the excluded box, so it avoids that box's
    // extent without a retry loop.
    for (int i = 0; i < 3; ++i)
        point[i] = RandomPointRange(bounds.Min()[i], exclude.Min()[i], exclude.Max()[i], bounds.Max()[i]);
    return VectorUtills::CorrectAxis(point, axis);
}

bool IsInsideArea(const Bounds& bounds, const Bounds& area) {
    return VectorUtills::CompareTo(bounds.Min(), area.Min()) == 1 &&
           VectorUtills::CompareTo(bounds.Max(), area.Max()) == -1;
}

float RandomPointRange(float range1A, float range1B, float range2A, float range2B) {
    // When both ranges have length a coin decides, so 0 to 2 and 5 to 9 are equally likely despite
    // their sizes. When neither has, the draw spans the outer ends.
    bool hasFirst = range1B - range1A > Tolerance, hasSecond = range2B - range2A > Tolerance;
    if (hasFirst && (!hasSecond || RandomUtils::RandomBool()))
        return Random::Range(range1A, range1B);
    return hasSecond ? Random::Range(range2A, range2B) : Random::Range(range2B, range1A);
}

} // namespace framework::MathUtils
