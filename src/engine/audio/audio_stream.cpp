/*
 * Plays 16-bit mono samples from a file through a small set of OpenAL buffers on one voice. The
 * constructor fills and queues them without starting the voice; after that, Pump has to run often
 * enough to take back played buffers, refill them and queue them again. Fill does all the reading,
 * so the file position and _next move together.
 */
#include "engine/audio/audio_stream.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>

#include "engine/assets/node.h"
#include "engine/audio/audio_clip.h"

namespace engine {

AudioStream::AudioStream(const AudioClip& clip, unsigned voice, bool isLoop)
    : _path(clip.File()),
      _file(clip.OpenSamples()),
      _sampleCount(clip.SampleCount()),
      _sampleRate(clip.SampleRate()),
      _voice(voice),
      _isLoop(isLoop),
      _stretch(static_cast<std::size_t>(std::lround(BufferSeconds * clip.SampleRate()))) {
    alGenBuffers(Buffers, _buffers.data());
    alSourcei(_voice, AL_BUFFER, 0);
    // Fill does the looping by rewinding. OpenAL's own looping would never report a queued buffer
    // as processed, and Pump would get none back.
    alSourcei(_voice, AL_LOOPING, AL_FALSE);
    for (ALuint buffer : _buffers)
        if (Fill(buffer))
            alSourceQueueBuffers(_voice, 1, &buffer);
}

AudioStream::~AudioStream() {
    // OpenAL refuses to delete a buffer that is still attached to a source, so the voice is
    // stopped and emptied first.
    alSourceStop(_voice);
    alSourcei(_voice, AL_BUFFER, 0);
    alDeleteBuffers(Buffers, _buffers.data());
}

void AudioStream::Pump() {
    ALint played = 0;
    alGetSourcei(_voice, AL_BUFFERS_PROCESSED, &played);
    bool isRefilled = false;
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_voice, 1, &buffer);
        if (!Fill(buffer))
            continue;
        alSourceQueueBuffers(_voice, 1, &buffer);
        isRefilled = true;
    }
    // A voice that played its whole queue before this frame has stopped, and would stay silent.
    ALint state = AL_STOPPED;
    alGetSourcei(_voice, AL_SOURCE_STATE, &state);
    if (isRefilled && state == AL_STOPPED)
        alSourcePlay(_voice);
}

bool AudioStream::Fill(unsigned buffer) {
    std::size_t filled = 0;
    while (filled < _stretch.size()) {
        if (_next == _sampleCount) {
            if (!_isLoop)
                break;
            _next = 0;
            // The file stands just after the last sample here, so going back by the size of all
            // samples lands on the first.
            _file.seekg(-static_cast<std::streamoff>(_sampleCount * sizeof(std::int16_t)), std::ios::cur);
        }
        // At 44100 Hz a buffer takes 22050 samples. A clip of 30000 gives 22050, then 7950, and
        // when looping that second buffer is topped up with 14100 from the start.
        const std::size_t count = std::min(_stretch.size() - filled, _sampleCount - _next);
        if (!_file.read(reinterpret_cast<char*>(_stretch.data() + filled),
                        static_cast<std::streamsize>(count * sizeof(std::int16_t))))
            throw ContentError(_path.string() + " can no longer be read");
        filled += count;
        _next += count;
    }
    if (filled == 0)
        return false;
    // Only the filled part is handed over, so a clip's last buffer may be shorter. OpenAL copies
    // the data, which leaves _stretch free for the next call.
    alBufferData(buffer, AL_FORMAT_MONO16, _stretch.data(), static_cast<ALsizei>(filled * sizeof(std::int16_t)),
                 _sampleRate);
    return true;
}

} // namespace engine
