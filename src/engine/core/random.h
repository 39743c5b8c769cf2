// Seedable random numbers that are the same on every platform and in every build.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// An independent stream. What is only for show draws from a stream of its own, so that it never changes a game.
class RandomStream {
public:
    RandomStream() = default;
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    void Seed(std::uint64_t seed) { _state = seed; }

    std::uint64_t NextBits();
    /// From `min` up to but excluding `max`; `min` when they are equal. Reversed bounds count down from `min`.
    int Range(int min, int max);
    /// Includes both ends.
    float Range(float min, float max);
    /// In [0, 1], both ends included.
    float Value();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t _state = 0;
};

/// The application's stream, from which all game logic draws.
class Random {
public:
    static RandomStream& Stream();

    static void Seed(std::uint64_t seed) { Stream().Seed(seed); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static float Value() { return Stream().Value(); }
    static Vector2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
};

} // namespace engine
