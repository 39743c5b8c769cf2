#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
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

    size_t SampleCount() const { return _sampleCount; }

    std::vector<int16_t> ReadSamples() const;
    /// The file, placed at its first sample, for reading a stretch at a time.
    std::ifstream OpenSamples() const;

private:
    std::filesystem::path _file;
    size_t _sampleCount = 0;
    int _sampleRate = 0;
};

} // namespace engine
