// Keyed functions of one variable: curves of numbers and gradients of colours. Both clamp outside their keys.
#pragma once

#include <span>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/math.h"

namespace engine {

/// The tangents are slopes. An infinite one holds the earlier key's value over the whole segment.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A cubic spline that is exact at its keys. With no keys it is 0 everywhere.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    /// Passes through the (time, value) points without overshooting any. Two points give a straight line.
    static Curve Smooth(const std::vector<Vector2>& points);
    static Curve FromEase(Ease ease);

    float Evaluate(float time) const;

    /// In order of time.
    std::span<const Keyframe> Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// All zero for an empty curve.
    Keyframe FirstKey() const { return _keys.empty() ? Keyframe{} : _keys.front(); }
    Keyframe LastKey() const { return _keys.empty() ? Keyframe{} : _keys.back(); }

    /// Returns false, and adds nothing, when there is a key at that time already.
    bool AddKey(Keyframe key);
    /// The same; the new key and its neighbours get tangents as in `Smooth`.
    bool AddKey(float time, float value);

    bool operator==(const Curve& other) const { return _keys == other._keys; }

private:
    /// What the spline of a segment between two keys is made of, in the numbers that every evaluation would work out
    /// from them again.
    struct Segment {
        double span = 0, start = 0, square = 0, cube = 0;
        /// Whether the earlier key's value holds over the whole segment.
        bool isHeld = false;
    };

    /// Up to this many keys, a segment is found by walking along them.
    static constexpr std::size_t ShortCurveKeys = 8;

    static Curve SampleEase(Ease ease);
    /// The key that ends the segment that holds a time, which is not before the first key and is before the last.
    const Keyframe* FindSegmentEnd(float time) const;
    void SmoothTangents(std::size_t index);
    /// Works out the segments again after the keys changed; or only the one that starts at a key.
    void MakeSegments();
    void MakeSegment(std::size_t index);

    std::vector<Keyframe> _keys;
    /// Beside each key but the last.
    std::vector<Segment> _segments;
};

/// Blends colours linearly. With no keys it is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;

        bool operator==(const Key&) const = default;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);
    Gradient(Color from, Color to);

    Color Evaluate(float time) const;

    std::span<const Key> Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Key> _keys;
};

} // namespace engine
