#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// A sound, loaded by the path of its recipe ("Sounds/Ui/Button"). Only its length is known until it is first heard.
class AudioClip : public Asset {
public:
    /// `file` is a 16-bit mono WAV file as the synthesiser writes it; anything else throws ContentError.
    explicit AudioClip(std::filesystem::path file);

    /// In seconds.
    double Length() const { return double(_sampleCount) / _sampleRate; }
    int SampleRate() const { return _sampleRate; }
    const std::filesystem::path& File() const { return _file; }

    std::vector<int16_t> ReadSamples() const;

private:
    std::filesystem::path _file;
    size_t _sampleCount = 0;
    int _sampleRate = 0;
};

} // namespace engine
