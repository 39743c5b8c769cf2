/*
 * Component-wise helpers built on bit masks: component i answers to bit 1 << i, so one loop can
 * fill or zero the chosen axes. The IsEquals overloads all end in one masked comparison, which
 * asks GetAxis where the difference is near zero. Text keys join rounded-up components, and colour
 * keys reuse them after scaling by 255.
 */
#include "framework/utils/vector_utills.h"

#include "engine/core/random.h"
#include "engine/core/text_format.h"
#include "framework/utils/math_utils.h"

namespace framework::VectorUtills {

namespace {

VectorAxis AxisAt(int index) {
    return static_cast<VectorAxis>(1 << index);
}

int IndexOf(VectorAxis axis) {
    return axis == VectorAxis::X ? 0 : axis == VectorAxis::Y ? 1 : 2;
}

// V needs at least three components, because the loop indexes 0 to 2.
template <class V>
V Fill(V v, typename V::value_type value, VectorAxis axis) {
    for (int i = 0; i < 3; ++i)
        if (HasFlag(axis, AxisAt(i)))
            v[i] = value;
    return v;
}

} // namespace

void SetXRotation(Transform& transform, float value) {
    transform.SetLocalEulerAngles(SetX(transform.LocalEulerAngles(), value));
}

void SetYRotation(Transform& transform, float value) {
    transform.SetLocalEulerAngles(SetY(transform.LocalEulerAngles(), value));
}

void SetZRotation(Transform& transform, float value) {
    transform.SetLocalEulerAngles(SetZ(transform.LocalEulerAngles(), value));
}

void SetXPosition(Transform& transform, float value) {
    transform.SetLocalPosition(SetX(transform.LocalPosition(), value));
}

void SetYPosition(Transform& transform, float value) {
    transform.SetLocalPosition(SetY(transform.LocalPosition(), value));
}

void SetZPosition(Transform& transform, float value) {
    transform.SetLocalPosition(SetZ(transform.LocalPosition(), value));
}

bool IsEquals(Vector3 a, Vector3 b, float accuracy) {
    return IsEquals(a, b, VectorAxis::All, accuracy);
}

bool IsEquals(Vector2 a, Vector2 b, float accuracy) {
    return IsEquals(a, b, VectorAxis::All, accuracy);
}

bool IsEquals(Vector3 a, Vector3 b, VectorAxis axis, float accuracy) {
    // All is -1 and carries bits that GetAxis never sets, so the mask is first cut to the three
    // real axes. A difference of (0, 0.5, 0) yields X and Z: equal on X, not on Y.
    return HasFlag(GetAxis(a - b, accuracy), axis & (VectorAxis::X | VectorAxis::Y | VectorAxis::Z));
}

bool IsEquals(Vector2 a, Vector2 b, VectorAxis axis, float accuracy) {
    return IsEquals(ToVector3(a), ToVector3(b), axis & ~VectorAxis::Z, accuracy);
}

// Against (2, 4, 3), (1, 5, 3) is smaller on x and greater on y, which gives 2. This is a partial
// order, so it cannot serve as a sort comparator.
int CompareTo(Vector3 first, Vector3 second) {
    bool isAnyGreater = false, isAnySmaller = false;
    for (int i = 0; i < 3; ++i) {
        int order = MathUtils::CompareFloat(first[i], second[i]);
        isAnyGreater |= order > 0;
        isAnySmaller |= order < 0;
    }
    return isAnyGreater ? (isAnySmaller ? 2 : 1) : (isAnySmaller ? -1 : 0);
}

Vector3 Invert(Vector3 v) {
    return 1.0f / v;
}

Vector3 CorrectAxis(Vector3 v, VectorAxis axis) {
    // The complement also sets bits above Z, which Fill never tests. With X, (3, 4, 5) becomes (3,
    // 0, 0).
    return Fill(v, 0, ~axis);
}

Vector3 CorrectAxis(Vector2 v, VectorAxis axis) {
    return CorrectAxis(ToVector3(v), axis);
}

// The bound is strict, so an accuracy of 0 finds no axis, even on a zero vector.
VectorAxis GetAxis(Vector3 v, float accuracy) {
    VectorAxis nearZero = VectorAxis::None;
    for (int i = 0; i < 3; ++i)
        if (std::abs(v[i]) < accuracy)
            nearZero |= AxisAt(i);
    return nearZero;
}

float GetValue(Vector3 v, VectorAxis axis) {
    return v[IndexOf(axis)];
}

int GetValue(Vector3Int v, VectorAxis axis) {
    return v[IndexOf(axis)];
}

Vector3Int SetValue(Vector3Int v, int value, VectorAxis axis) {
    return Fill(v, value, axis);
}

float GetCapacity(Vector3 v) {
    return v.x * v.y * v.z;
}

std::string Hash(Vector2 v) {
    return fmt::format("{}_{}", ToHashValue(v.x), ToHashValue(v.y));
}

std::string Hash(Vector3 v) {
    return fmt::format("{}_{}", Hash(ToVector2(v)), ToHashValue(v.z));
}

int ToHashValue(float value) {
    return CeilToInt(value);
}

Vector3 RandomConeVector(Vector3 mainDirection, float range, float angle) {
    // The base's radius is tan(angle / 2) * range: 90 degrees and range 10 give 10. The centre is
    // mainDirection * range, so the direction must have length 1 for the base to lie at that
    // range.
    Vector2 offset = std::tan(glm::radians(angle) / 2) * range * Random::InsideUnitCircle();
    Vector3 forward = Normalized(mainDirection);
    Vector3 right = Normalized(glm::cross(Vector3(0, 1, 0), forward));
    // For a direction straight up or down the cross product is zero; the X axis is perpendicular
    // to both and stands in.
    if (right == Vector3())
        right = {1, 0, 0};
    return mainDirection * range + right * offset.x + glm::cross(forward, right) * offset.y;
}

} // namespace framework::VectorUtills

namespace framework::ColorUtils {

std::string Hash(Color color) {
    color = color * 255;
    return fmt::format("{}_{}", VectorUtills::Hash(Vector3(color.r, color.g, color.b)), ToHashValue(color.a));
}

uint64_t HashInt(Color color) {
    std::string digits = Hash(color);
    // Without separators different colours can share a number: 1_11_0_0 and 11_1_0_0 both become
    // 11100.
    std::erase(digits, '_');
    return static_cast<uint64_t>(ParseInt64(digits).value_or(0));
}

} // namespace framework::ColorUtils
