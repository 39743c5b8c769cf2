// Vectors, colours, rectangles and the small functions on them. X is right, y is up and z points into the screen;
// angles are in degrees, anticlockwise about z.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// All start as zero (the identity for rotations and matrices). Mind that `Vector3{1}` sets all three axes.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, given by its bottom-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An upright box.
struct Bounds {
    Vector3 center, size;

    Vector3 Min() const { return center - size / 2.0f; }
    Vector3 Max() const { return center + size / 2.0f; }
    bool Contains(Vector3 point) const { return glm::clamp(point, Min(), Max()) == point; }
};

/// Unlike std::clamp, defined for `min > max`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Drops the fraction. Saturates at the ends of the range, and gives 0 for NaN.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

/// The unit vector, or zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

/// A turn by `radians` about a unit `axis`, as glm::angleAxis makes it.
Quaternion AxisTurn(float radians, Vector3 axis);
/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// The inverse of FromEuler, with each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);

/// Orders cells by row, then column, for use as map keys.
struct Vector2IntLess {
    bool operator()(Vector2Int a, Vector2Int b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

} // namespace engine
