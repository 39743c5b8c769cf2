#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/platform/memory_pages.h"

namespace engine {
namespace {

ALint StateOf(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

/// The system's sound libraries print a screenful when they find no device, and cannot be told not to.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    const bool isMuted = standardError >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (isMuted)
        dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

/// Smaller blocks are not worth a look, and larger ones are reservations, such as a sanitizer's shadow.
constexpr std::size_t ReleasedLeast = std::size_t{1} << 20, ReleasedMost = std::size_t{1} << 30;

} // namespace

struct AudioDevice::Backend {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

void AudioDevice::OpenSpeakers() {
    try {
        Provide<AudioDevice>(Output::Speakers);
    } catch (const std::runtime_error& error) {
        LogWarning("{}; playing without sound", error.what());
    }
}

AudioDevice::AudioDevice(Output output) : _backend(std::make_unique<Backend>()) {
    // Nothing is placed in space, so headphone filtering would only colour the sound. No sound goes through an
    // effect, and every send would take memory in each of the context's voices.
    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0};
    if (output == Output::Memory) {
        _backend->device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, MemorySampleRate});
    } else {
        _backend->device.reset(OpenDefaultDeviceQuietly());
    }
    attributes.push_back(0);

    if (_backend->device) {
        // The library makes the mixing state of hundreds of voices with every context, however few sources are asked
        // for, and fills it with zeros: megabytes of which only the voices that play are ever written. No voice plays
        // yet, so nothing writes there while the zero pages go back to the system; but the block's size is the
        // library's own, so that is done only while no other thread of the program may be filling memory of its own.
        const bool isAlone = ThreadCount() == 1;
        const std::vector<MemoryRange> before = isAlone ? AnonymousMappings() : std::vector<MemoryRange>();
        _backend->context.reset(alcCreateContext(_backend->device.get(), attributes.data()));
        if (isAlone)
            ReleaseFilledZeroPages(before, ReleasedLeast, ReleasedMost);
    }
    if (!_backend->context || !alcMakeContextCurrent(_backend->context.get()))
        throw std::runtime_error("no audio device could be opened");
}

AudioDevice::~AudioDevice() {
    _streams.clear();
    alDeleteSources(ALsizei(_voices.size()), _voices.data());
    for (const auto& [file, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

std::vector<float> AudioDevice::Render(double seconds) {
    std::vector<float> samples(size_t(std::lround(seconds * MemorySampleRate)));
    // Streams are refilled as often as a frame would, so that a long stretch does not run their queues dry.
    const auto most = _streams.empty() ? samples.size() : size_t(MemorySampleRate / 60);
    for (size_t done = 0; done < samples.size(); done += most) {
        PumpStreams();
        alcRenderSamplesSOFT(_backend->device.get(), samples.data() + done,
                             ALCsizei(std::min(most, samples.size() - done)));
    }
    return samples;
}

void AudioDevice::PumpStreams() {
    for (const auto& [voice, stream] : _streams)
        stream->Pump();
}

std::optional<unsigned> AudioDevice::TakeVoice() {
    ALuint voice = 0;
    const auto quiet = std::ranges::find_if(_returnedVoices, [](ALuint id) { return StateOf(id) != AL_PLAYING; });
    if (quiet != _returnedVoices.end()) {
        voice = *quiet;
        _returnedVoices.erase(quiet);
        _streams.erase(voice);
        return voice;
    }
    alGetError();
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR)
        return std::nullopt;
    return _voices.emplace_back(voice);
}

void AudioDevice::ReturnVoice(unsigned voice, bool ringsOut) {
    if (!ringsOut)
        _streams.erase(voice);
    _returnedVoices.push_back(voice);
}

AudioStream& AudioDevice::StartStream(const AudioClip& clip, unsigned voice, bool isLoop) {
    return *(_streams[voice] = std::make_unique<AudioStream>(clip, voice, isLoop));
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    if (const auto known = _buffers.find(clip.File()); known != _buffers.end())
        return known->second;
    const std::vector<int16_t> samples = clip.ReadSamples();
    ALuint& buffer = _buffers[clip.File()];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof(int16_t)),
                 clip.SampleRate());
    return buffer;
}

std::unique_ptr<AudioVoice> AudioVoice::Start(const AudioClip& clip, const Settings& settings) {
    AudioDevice* device = FindService<AudioDevice>();
    const std::optional<unsigned> id = device ? device->TakeVoice() : std::nullopt;
    if (!id)
        return nullptr;
    std::unique_ptr<AudioVoice> voice(new AudioVoice(device->shared_from_this(), *id));
    alSourceRewind(*id);
    if (clip.Length() > AudioDevice::StreamedSeconds)
        voice->_stream = &device->StartStream(clip, *id, settings.isLoop);
    else
        alSourcei(*id, AL_BUFFER, ALint(device->BufferOf(clip)));
    voice->Apply(settings);
    return voice;
}

AudioVoice::~AudioVoice() {
    if (!_ringsOut)
        alSourceStop(_id);
    else if (_stream)
        _stream->SetLoop(false);
    else
        alSourcei(_id, AL_LOOPING, AL_FALSE);
    _device->ReturnVoice(_id, _ringsOut);
}

void AudioVoice::Apply(const Settings& settings) {
    if (_stream)
        _device->PumpStreams();
    if (_applied == settings)
        return;
    _applied = settings;
    alSourcef(_id, AL_GAIN, settings.gain);
    alSourcef(_id, AL_PITCH, settings.pitch);
    if (_stream)
        _stream->SetLoop(settings.isLoop);
    else
        alSourcei(_id, AL_LOOPING, settings.isLoop);

    // Telling a voice to play while it does, or after it has run out, would start it again.
    const ALint state = StateOf(_id);
    if (settings.isPaused)
        alSourcePause(_id);
    else if (state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(_id);
}

} // namespace engine
