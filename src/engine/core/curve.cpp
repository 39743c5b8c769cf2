#include "engine/core/curve.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

} // namespace

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Keys mostly come in order, and sorting would take a buffer.
    if (!std::ranges::is_sorted(_keys, {}, &Keyframe::time))
        std::ranges::stable_sort(_keys, {}, &Keyframe::time);
    MakeSegments();
}

Curve Curve::Constant(float value) {
    return Curve({Keyframe{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Smooth({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({Keyframe{startTime, startValue}, Keyframe{endTime, endValue}});
}

Curve Curve::Smooth(const std::vector<Vector2>& points) {
    std::vector<Keyframe> keys;
    keys.reserve(points.size());
    for (const Vector2& point : points)
        keys.push_back({point.x, point.y});
    Curve curve(std::move(keys));
    for (std::size_t i = 0; i < points.size(); ++i)
        curve.SmoothTangents(i);
    curve.MakeSegments();
    return curve;
}

Curve Curve::FromEase(Ease ease) {
    // Content names eases in many fields, and each curve depends on its ease alone, so each is sampled once.
    static const auto curves = [] {
        std::array<Curve, static_cast<std::size_t>(Ease::Custom) + 1> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = SampleEase(static_cast<Ease>(i));
        return all;
    }();
    const auto index = static_cast<std::size_t>(ease);
    return index < curves.size() ? curves[index] : SampleEase(ease);
}

Curve Curve::SampleEase(Ease ease) {
    const int segments = ease == Ease::Linear ? 1 : 64;
    std::vector<Vector2> points;
    points.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(t, EvaluateEase(ease, t));
    }
    return Smooth(points);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    if (time >= _keys.back().time)
        return _keys.back().value;
    if (!(time >= _keys.front().time))
        return _keys.front().value;

    const Keyframe& from = FindSegmentEnd(time)[-1];
    const Segment& segment = _segments[&from - _keys.data()];
    if (segment.isHeld)
        return from.value;
    const double t = (static_cast<double>(time) - from.time) / segment.span;
    return static_cast<float>(from.value + t * (segment.start + t * (segment.square + t * segment.cube)));
}

void Curve::MakeSegments() {
    _segments.resize(_keys.empty() ? 0 : _keys.size() - 1);
    for (std::size_t i = 0; i < _segments.size(); ++i)
        MakeSegment(i);
}

void Curve::MakeSegment(std::size_t index) {
    const Keyframe& from = _keys[index];
    const Keyframe& to = _keys[index + 1];
    Segment& segment = _segments[index];
    segment = {};
    segment.isHeld = std::isinf(from.outTangent) || std::isinf(to.inTangent);
    if (segment.isHeld)
        return;
    // Doubles keep a rising curve from dipping by a rounding error, which callers that floor it would see.
    segment.span = static_cast<double>(to.time) - from.time;
    const double rise = static_cast<double>(to.value) - from.value;
    segment.start = from.outTangent * segment.span;
    const double end = to.inTangent * segment.span;
    segment.square = 3 * rise - 2 * segment.start - end;
    segment.cube = segment.start + end - 2 * rise;
}

const Keyframe* Curve::FindSegmentEnd(float time) const {
    // The first key after the time, which lies between the first key and the last. Most curves have a few keys, and a
    // walk along them costs less than a search; a long one, such as a sampled ease, is searched.
    const Keyframe* const last = &_keys.back();
    if (_keys.size() > ShortCurveKeys)
        return &*std::ranges::upper_bound(_keys.begin() + 1, _keys.end() - 1, time, {}, &Keyframe::time);
    const Keyframe* next = _keys.data() + 1;
    while (next < last && !(time < next->time))
        ++next;
    return next;
}

bool Curve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Keyframe::time);
    if (place != _keys.end() && place->time == key.time)
        return false;
    const std::size_t index = place - _keys.begin();
    _keys.insert(place, key);
    // The segment that ended at the new key's place is split in two, and the others stay as they were.
    if (_keys.size() < 2)
        return true;
    _segments.insert(_segments.begin() + static_cast<std::ptrdiff_t>(std::min(index, _segments.size())), Segment{});
    if (index > 0)
        MakeSegment(index - 1);
    if (index + 1 < _keys.size())
        MakeSegment(index);
    return true;
}

bool Curve::AddKey(float time, float value) {
    if (!AddKey(Keyframe{time, value}))
        return false;
    const std::size_t index = std::ranges::lower_bound(_keys, time, {}, &Keyframe::time) - _keys.begin();
    for (std::size_t i = index == 0 ? 0 : index - 1; i <= index + 1 && i < _keys.size(); ++i)
        SmoothTangents(i);
    // The tangents of the keys beside it changed too, and so did the segments that they begin and end.
    for (std::size_t i = index < 2 ? 0 : index - 2; i <= index + 1 && i + 1 < _keys.size(); ++i)
        MakeSegment(i);
    return true;
}

// The caller works out the segments beside the key again once it has smoothed all that it smooths.
void Curve::SmoothTangents(std::size_t index) {
    if (_keys.size() < 2)
        return;
    Keyframe& key = _keys[index];
    const float before = index > 0 ? Slope(_keys[index - 1], key) : Slope(key, _keys[1]);
    const float after = index + 1 < _keys.size() ? Slope(key, _keys[index + 1]) : before;
    // The harmonic mean is at most twice the smaller slope, which keeps both segments monotone.
    const float tangent = before == after ? before : before * after > 0 ? 2 * before * after / (before + after) : 0;
    key.inTangent = key.outTangent = tangent;
}

Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {
    if (!std::ranges::is_sorted(_keys, {}, &Key::time))
        std::ranges::stable_sort(_keys, {}, &Key::time);
}

Gradient::Gradient(Color from, Color to) : _keys{{0, from}, {1, to}} {}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty())
        return Color::White();
    if (time >= _keys.back().time)
        return _keys.back().color;
    if (!(time >= _keys.front().time))
        return _keys.front().color;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

} // namespace engine
