// Rounding, comparison within a tolerance, and random points in boxes.
#pragma once

#include "framework/utils/vector_utills.h"

namespace framework {

enum class ValueRoundType { Round, RoundUp, RoundDown, None };
BOOST_DESCRIBE_ENUM(ValueRoundType, Round, RoundUp, RoundDown, None)

namespace MathUtils {

inline constexpr float Tolerance = 0.001f;

/// 1, -1, or 0 within the tolerance.
float Sing(float value);
int CompareFloat(float a, float b);
bool IsEquals(float value, float equalValue, float accuracy = Tolerance);
bool IsEquals(double value, double equalValue, double accuracy = 0.001);
/// Equal but for the last few bits: within a millionth of the larger magnitude, or a few of the least floats near 0.
bool Approximately(float a, float b);

/// `Round` and `None` take halves to the even neighbour.
int RoundToInt(float value, ValueRoundType roundType = ValueRoundType::Round);
/// Unlike for a float, everything but `RoundUp` rounds down.
int RoundToInt(double value, ValueRoundType roundType = ValueRoundType::Round);
/// To a multiple, towards zero.
int RoundToNearestDigit(int value, int roundTo);
/// Up to a multiple.
int RoundToNearestDigit(float value, int roundTo);

/// To that many decimals. Floor leaves the value alone for a negative number of them.
double Floor(double value, int digits);
float Floor(float value, int digits);
double Ceil(double value, int digits);
float Ceil(float value, int digits);

/// Axes that are not in `axis` are 0.
Vector3 GetRandomPoint(const Bounds& bounds, VectorAxis axis = VectorAxis::All);
/// Nothing when `bounds` lies inside `exclude`.
std::optional<Vector3> GetRandomPoint(const Bounds& bounds, const Bounds& exclude, VectorAxis axis = VectorAxis::All);
bool IsInsideArea(const Bounds& bounds, const Bounds& area);
/// A draw in one of two ranges, passing over one that has no length.
float RandomPointRange(float range1A, float range1B, float range2A, float range2B);

} // namespace MathUtils

} // namespace framework
