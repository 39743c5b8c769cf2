#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/core/context.h"
#include "engine/platform/files.h"
#include "playtest/playthrough.h"

namespace playtest {
namespace {

/// The 16-bit samples of a wave file, each channel's in turn, as shares of full scale.
std::vector<float> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto number = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    std::vector<float> samples;
    // Chunks follow the 12 bytes of the file's own header; the device writes its format before its data.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = std::min<std::size_t>(number(at + 4, 4), bytes.size() - at - 8);
        if (id == "data")
            for (std::size_t i = at + 8; i + 2 <= at + 8 + size; i += 2)
                samples.push_back(static_cast<std::int16_t>(number(i, 2)) / 32768.f);
        at += 8 + size + size % 2;
    }
    return samples;
}

double Decibels(double share) {
    return 20 * std::log10(std::max(share, 1e-9));
}

/// A minute of the greedy player's game, heard through the sound library's file driver as a speaker would play it:
/// no moment comes near full scale, and the loudest moments stand not far above the ordinary sound of play.
TEST(SoundOfPlayTest, AMinuteOfPlayKeepsHeadroomAndAnEvenLoudness) {
    TemporaryFolder folder;
    const std::filesystem::path wave = folder.Path() / "play.wav";
    std::ofstream(folder.Path() / "alsoft.conf")
        << "[general]\nchannels = mono\nfrequency = 44100\nsample-type = int16\n[wave]\nfile = " << wave.string()
        << "\n";
    setenv("ALSOFT_CONF", (folder.Path() / "alsoft.conf").c_str(), true);
    setenv("ALSOFT_DRIVERS", "wave", true);

    constexpr int Frames = 60 * 60;
    int frames = 0;
    auto start = std::chrono::steady_clock::now();
    Settings settings;
    settings.Application.dataFolder = folder.Path() / "saves";
    // The board's own clock steps, and each step waits for the wall clock so that the device mixes in time with it.
    settings.RunFrame = [&](engine::Application& application) {
        if (!engine::FindService<engine::AudioDevice>()) {
            engine::AudioDevice::OpenSpeakers();
            start = std::chrono::steady_clock::now();
            frames = 0;
        }
        application.Step();
        ++frames;
        std::this_thread::sleep_until(start + std::chrono::microseconds(std::int64_t{frames} * 1'000'000 / 60));
    };
    {
        Playthrough game(settings);
        // From the first level that has the bomb on: effects, items and the level music all play.
        game.PlaceBefore(game.LevelNames().at(4));
        for (int level = 0; level < 10 && frames < Frames; ++level)
            game.PlayLevel();
        ASSERT_TRUE(engine::FindService<engine::AudioDevice>()) << "no sound device was opened";
    }

    const std::vector<float> samples = ReadSamples(wave);
    ASSERT_GT(samples.size(), 50u * engine::AudioDevice::MemorySampleRate) << "too little was heard";

    float peak = 0;
    std::size_t peakAt = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > peak)
            peak = std::abs(samples[peakAt = i]);
    // A ceiling below full scale, for the peaks that resampling in the device adds between the samples.
    EXPECT_LT(Decibels(peak), -1.5) << "the loudest sample, " << peakAt / engine::AudioDevice::MemorySampleRate
                                    << " s in, leaves too little headroom";

    // The loudness of every 50 ms that is not near silence, from the quietest sound of play to the loudest.
    constexpr std::size_t Window = engine::AudioDevice::MemorySampleRate / 20;
    std::vector<double> loudness;
    for (std::size_t at = 0; at + Window <= samples.size(); at += Window) {
        double sum = 0;
        for (std::size_t i = at; i < at + Window; ++i)
            sum += samples[i] * samples[i];
        if (const double rms = Decibels(std::sqrt(sum / Window)); rms > -60)
            loudness.push_back(rms);
    }
    ASSERT_GT(loudness.size(), 200u) << "the minute was nearly silent";
    std::ranges::sort(loudness);
    const double median = loudness[loudness.size() / 2];
    const double loudest = loudness.back();
    std::cout << "peak " << Decibels(peak) << " dBFS; 50 ms loudness: median " << median << " dB, loudest " << loudest
              << " dB\n";
    EXPECT_LT(loudest - median, 20) << "median " << median << " dB, loudest " << loudest << " dB";
    EXPECT_GT(median, -45) << "the ordinary sound of play is hardly heard";
}

} // namespace
} // namespace playtest
