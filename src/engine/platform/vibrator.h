// The device's vibration motor. An outside service: reach it with `Service<Vibrator>()`. This computer has none, so
// the base class, which does nothing, serves.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Vibration {
    /// In milliseconds: a wait, a vibration, a wait, and so on.
    std::vector<int> durations;
    /// From 0 to 255 for each duration; empty for the motor's own strength.
    std::vector<int> amplitudes;
    /// The entry from which it repeats, or -1.
    int repeat = -1;

    bool operator==(const Vibration&) const = default;
};

class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool Exists() const { return false; }
    /// The operating system's name and version, from which follows what the motor can be asked.
    virtual std::string SystemDescription() const { return {}; }

    virtual void Play(const Vibration& /*vibration*/) {}
    virtual void PlayOnce(int /*milliseconds*/, std::optional<int> /*amplitude*/) {}
    /// The system's standard buzz.
    virtual void Buzz() {}
};

} // namespace engine
