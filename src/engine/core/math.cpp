/*
 * Turns text, numbers and rotations into well-defined values, catching the inputs that plain
 * arithmetic handles badly. The integer conversions round in double and leave the cast to
 * TruncateToInt. FromEuler multiplies AxisTurn quaternions; ToEuler reads the angles back from the
 * rotation's matrix and wraps them with Repeat.
 */
#include "engine/core/math.h"

#include <charconv>
#include <limits>

namespace engine {

namespace {

constexpr float ShortestDirection = 1e-5f;

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // At most eight hex digits follow, so the value cannot overflow; a sign or other stray
    // character stops the parse early and is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // No alpha means opaque: #ff8000 becomes 0xff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range double to int is undefined, so both are dealt with first.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 with 360 gives 360, which becomes 0. A zero
    // length gives NaN, which fails both tests.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

Vector2 Normalized(Vector2 vector) {
    return Normalized(Vector3(vector, 0));
}

Vector3 Normalized(Vector3 vector) {
    float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector3();
}

Quaternion AxisTurn(float radians, Vector3 axis) {
    // The sine and cosine of one angle together cost less than each alone, and are the same numbers.
    float sine = 0, cosine = 0;
    ::sincosf(radians * 0.5f, &sine, &cosine);
    return {cosine, axis * sine};
}

Quaternion FromEuler(Vector3 degrees) {
    Vector3 angles = glm::radians(degrees);
    Quaternion roll = AxisTurn(angles.z, Vector3(0, 0, 1));
    if (angles.x == 0 && angles.y == 0)
        return roll;
    // The rightmost factor acts first.
    return AxisTurn(angles.y, Vector3(0, 1, 0)) * AxisTurn(angles.x, Vector3(1, 0, 0)) * roll;
}

Vector3 ToEuler(Quaternion rotation) {
    glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding may push the sine past 1, where asin gives NaN.
    float sine = Clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    Vector3 angles = std::abs(sine) < 0.99999f
                         ? Vector3(std::asin(sine), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                         : Vector3(std::asin(sine), std::atan2(-m[0][2], m[0][0]), 0);
    angles = glm::degrees(angles);
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

} // namespace engine
