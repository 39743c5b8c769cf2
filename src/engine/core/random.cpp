/*
 * Derives its numbers from NextBits, which advances one 64-bit state, so the same seed and order
 * of calls repeat the same results.
 */
#include "engine/core/random.h"

#include "engine/core/context.h"

namespace engine {

namespace {

template <class Vector>
Vector InsideUnitBall(RandomStream& stream) {
    Vector point;
    // Points in the corners of the square or cube are drawn again, which keeps the rest evenly
    // spread; the number of draws therefore varies.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis)
            point[axis] = stream.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

std::uint64_t RandomStream::NextBits() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    // Avoids a modulo by zero, and leaves the state as it was.
    if (min == max)
        return min;
    // 64 bits hold the difference of any two ints. Range(5, 2) has span -3 and offsets 0 to 2,
    // giving 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomStream::Value() {
    // A float holds 24-bit integers exactly, so the top value divides to exactly 1.
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 40) / Largest;
}

Vector2 RandomStream::InsideUnitCircle() {
    return InsideUnitBall<Vector2>(*this);
}

Vector3 RandomStream::InsideUnitSphere() {
    return InsideUnitBall<Vector3>(*this);
}

RandomStream& Random::Stream() {
    return Service<RandomStream>();
}

} // namespace engine
