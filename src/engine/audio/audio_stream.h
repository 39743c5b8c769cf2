// The OpenAL side of a long clip: music is fed to its voice a short stretch at a time, and never lies in memory whole.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

class AudioClip;

/// Keeps one voice's queue of a few short buffers filled from the clip's file, from the start, round again while it
/// loops. The voice is only started and paused by its owner; the stream only starts it again when it ran dry.
class AudioStream {
public:
    static constexpr int Buffers = 4;
    /// Each buffer's share of the clip: the queue lasts two seconds, longer than any frame.
    static constexpr double BufferSeconds = 0.5;

    /// Queues the clip's first buffers on a voice that holds nothing.
    AudioStream(const AudioClip& clip, unsigned voice, bool isLoop);
    /// Stops the voice and takes the buffers off it.
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    void SetLoop(bool isLoop) { _isLoop = isLoop; }
    /// Refills the buffers that the voice has played.
    void Pump();

private:
    /// False once a clip that does not loop has nothing more.
    bool Fill(unsigned buffer);

    std::filesystem::path _path;
    std::ifstream _file;
    std::size_t _sampleCount;
    int _sampleRate;
    unsigned _voice;
    bool _isLoop;
    /// The next sample to read.
    std::size_t _next = 0;
    std::array<unsigned, Buffers> _buffers{};
    std::vector<std::int16_t> _stretch;
};

} // namespace engine
