/*
 * Reads a WAV header once, in the constructor, and keeps only the path, the sample count and the
 * rate; the samples stay on disk. ReadSamples goes through OpenSamples, which opens the file
 * afresh and skips the header, so each caller has a stream and position of its own.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <fstream>

#include "engine/assets/node.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place");

struct WavHeader {
    char riff[4];
    uint32_t riffSize;
    char waveAndFormat[8];
    uint32_t formatSize;
    uint16_t encoding, channels;
    int32_t sampleRate, bytesPerSecond;
    uint16_t bytesPerFrame, bitsPerSample;
    char data[4];
    uint32_t dataSize;

    // The data must follow the format fields directly, since samples are read from byte 44 on.
    bool IsMono16Bit() const {
        return std::string_view(waveAndFormat, 8) == "WAVEfmt " && std::string_view(data, 4) == "data" &&
               encoding == 1 && channels == 1 && bitsPerSample == 16 && sampleRate > 0;
    }
};

} // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    WavHeader header{};
    if (!std::ifstream(_file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header))
        throw ContentError(_file.string() + " cannot be read; the build makes it with the target generated_content");
    // With dataSize 88200 at 44100 Hz this gives 44100 samples, a Length of 1 second.
    _sampleCount = header.dataSize / sizeof(int16_t);
    _sampleRate = header.sampleRate;
    // Refuses a file cut short, whose header promises more bytes than it has.
    if (!header.IsMono16Bit() || _sampleCount == 0 || sizeof header + header.dataSize > file_size(_file))
        throw ContentError(_file.string() + " is not a whole 16-bit mono sound");
}

std::vector<int16_t> AudioClip::ReadSamples() const {
    std::vector<int16_t> samples(_sampleCount);
    if (!OpenSamples().read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(int16_t))))
        throw ContentError(_file.string() + " can no longer be read");
    return samples;
}

std::ifstream AudioClip::OpenSamples() const {
    std::ifstream stream(_file, std::ios::binary);
    if (!stream.seekg(sizeof(WavHeader)))
        throw ContentError(_file.string() + " can no longer be read");
    return stream;
}

} // namespace engine
