/*
 * Records vibration requests as text, in one list for all three kinds of call, so a test can
 * compare both what was played and in which order.
 */
#pragma once

#include <fmt/ranges.h>

#include "engine/platform/vibrator.h"

namespace engine {

/// A phone's motor, which writes down what it is asked: "[0, 20] at [0, 40]", "20 at 40", "20" or "buzz".
class FakeVibrator final : public Vibrator {
public:
    std::string description = "Android OS 13 / API-33 (build)";
    std::vector<std::string> played;

    bool Exists() const override { return true; }
    std::string SystemDescription() const override { return description; }
    void Play(const Vibration& vibration) override {
        played.push_back(fmt::format("{} at {}", vibration.durations, vibration.amplitudes));
    }
    void PlayOnce(int milliseconds, std::optional<int> amplitude) override {
        // A missing amplitude leaves out the "at" part, while an amplitude of 0 is still written:
        // "20" against "20 at 0".
        played.push_back(amplitude ? fmt::format("{} at {}", milliseconds, *amplitude) : std::to_string(milliseconds));
    }
    void Buzz() override { played.emplace_back("buzz"); }
};

} // namespace engine
