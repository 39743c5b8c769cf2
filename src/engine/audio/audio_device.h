// The OpenAL side of sound. The game never asks it anything, so a run is the same with or without a device.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class AudioClip;
class AudioStream;

/// The application has one as a service only while sound is really made: `FindService<AudioDevice>()`.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    enum class Output { Speakers, Memory };
    static constexpr int MemorySampleRate = 44100;
    /// A clip longer than this, music, is read from its file as it plays; a shorter one is loaded whole once.
    static constexpr double StreamedSeconds = 10;

    /// Gives the application the default device. Without one it warns, and the application stays silent.
    static void OpenSpeakers();

    /// Throws when the device cannot be opened.
    explicit AudioDevice(Output output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Mixes the next stretch of mono sound of a device whose output is Memory.
    std::vector<float> Render(double seconds);

    /// Refills the queues of the clips that are read as they play; each frame does, as its voices are brought up to
    /// date.
    void PumpStreams();

private:
    friend class AudioVoice;
    struct Backend;

    /// Empty when the device can play no more at once.
    std::optional<unsigned> TakeVoice();
    /// A voice that rings out keeps its stream until it is quiet.
    void ReturnVoice(unsigned voice, bool ringsOut);
    unsigned BufferOf(const AudioClip& clip);
    AudioStream& StartStream(const AudioClip& clip, unsigned voice, bool isLoop);

    std::unique_ptr<Backend> _backend;
    std::vector<unsigned> _voices;
    std::vector<unsigned> _returnedVoices;
    std::map<std::filesystem::path, unsigned> _buffers;
    /// By voice.
    std::map<unsigned, std::unique_ptr<AudioStream>> _streams;
};

/// One playing of a clip on the device. Destroying it cuts the sound.
class AudioVoice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool isLoop = false;
        bool isPaused = false;

        bool operator==(const Settings&) const = default;
    };

    /// Null when there is no device, or it is full.
    static std::unique_ptr<AudioVoice> Start(const AudioClip& clip, const Settings& settings);

    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void Apply(const Settings& settings);
    /// Leaves the rest of the clip to be heard after this voice is destroyed.
    void LetRingOut() { _ringsOut = true; }

private:
    AudioVoice(std::shared_ptr<AudioDevice> device, unsigned id) : _device(std::move(device)), _id(id) {}

    std::shared_ptr<AudioDevice> _device;
    unsigned _id;
    /// Owned by the device; null for a clip loaded whole.
    AudioStream* _stream = nullptr;
    std::optional<Settings> _applied;
    bool _ringsOut = false;
};

} // namespace engine
