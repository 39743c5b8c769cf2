// Component-wise helpers on vectors, rotations and colours, and text keys made of them.
#pragma once

#include "framework/framework.h"

namespace framework {

enum class VectorAxis { None = 0, X = 1, Y = 2, Z = 4, All = -1 };
BOOST_DESCRIBE_ENUM(VectorAxis, None, X, Y, Z, All)
void EnableFlags(VectorAxis);

namespace VectorUtills {

inline constexpr float Tolerance = 0.01f;

inline Vector3 ToVector3(Vector2 v) {
    return {v.x, v.y, 0};
}
inline Vector3 ToVector3_XZ(Vector2 v) {
    return {v.x, 0, v.y};
}
inline Vector2 ToVector2(Vector3 v) {
    return {v.x, v.y};
}

// Copies of a vector or a quaternion with one raw component replaced.
auto SetX(auto source, float value) {
    source.x = value;
    return source;
}
auto SetY(auto source, float value) {
    source.y = value;
    return source;
}
auto SetZ(auto source, float value) {
    source.z = value;
    return source;
}
auto SetW(auto source, float value) {
    source.w = value;
    return source;
}

// These replace one component of the local Euler angles or of the local position.
void SetXRotation(Transform& transform, float value);
void SetYRotation(Transform& transform, float value);
void SetZRotation(Transform& transform, float value);
void SetXPosition(Transform& transform, float value);
void SetYPosition(Transform& transform, float value);
void SetZPosition(Transform& transform, float value);

bool IsEquals(Vector3 a, Vector3 b, float accuracy = Tolerance);
bool IsEquals(Vector2 a, Vector2 b, float accuracy = Tolerance);
bool IsEquals(Vector3 a, Vector3 b, VectorAxis axis, float accuracy = Tolerance);
bool IsEquals(Vector2 a, Vector2 b, VectorAxis axis, float accuracy = Tolerance);
/// 0 when equal, -1 or 1 when all differing components are smaller or greater, and 2 when some are each.
int CompareTo(Vector3 first, Vector3 second);

Vector3 Invert(Vector3 v);
/// Zeroes the axes that are not in `axis`.
Vector3 CorrectAxis(Vector3 v, VectorAxis axis);
Vector3 CorrectAxis(Vector2 v, VectorAxis axis);
/// The axes on which the vector is near zero.
VectorAxis GetAxis(Vector3 v, float accuracy = Tolerance);
/// Anything but X and Y gives z.
float GetValue(Vector3 v, VectorAxis axis);
int GetValue(Vector3Int v, VectorAxis axis);
Vector3Int SetValue(Vector3Int v, int value, VectorAxis axis);
/// The volume of a box of that size.
float GetCapacity(Vector3 v);

/// The components' ceilings, as in "-1_3".
std::string Hash(Vector2 v);
std::string Hash(Vector3 v);
int ToHashValue(float value);

/// A point on the base of a cone of that length and opening angle.
Vector3 RandomConeVector(Vector3 mainDirection, float range, float angle);

} // namespace VectorUtills

namespace QuaternionUtils {
using VectorUtills::SetW, VectorUtills::SetX, VectorUtills::SetY, VectorUtills::SetZ;
}

namespace ColorUtils {

using VectorUtills::ToHashValue;
/// As in "255_128_0_255".
std::string Hash(Color color);
/// The digits of Hash, read as one number.
uint64_t HashInt(Color color);

} // namespace ColorUtils

} // namespace framework
