#pragma once

#include "engine/assets/AssetFile.h"
#include "engine/audio/Audio.h"

#include <map>
#include <string>
#include <vector>

// A sound device that remembers what it was told.
class RecordingAudio final : public engine::AudioDevice {
public:
    static RecordingAudio& Install() {
        auto device = std::make_unique<RecordingAudio>();
        RecordingAudio& installed = *device;
        engine::Audio::SetDevice(std::move(device));
        return installed;
    }

    // One Ogg page that says how long it is, and holds no sound.
    static std::string SilentOgg(float seconds) {
        constexpr int SampleRate = 1000;
        const auto bytes = [](std::uint64_t value, std::size_t count) {
            return std::string(reinterpret_cast<const char*>(&value), count);
        };
        const std::string packet = "\x01vorbis" + bytes(0, 5) + bytes(SampleRate, 4);
        const auto samples = static_cast<std::uint64_t>(seconds * SampleRate);
        return "OggS" + bytes(0, 2) + bytes(samples, 8) + bytes(0, 8) + bytes(0, 4) + bytes(1, 1) +
               bytes(packet.size(), 1) + packet;
    }

    static engine::AudioClipPtr Clip(std::string name, float seconds) {
        return std::make_shared<engine::AudioClip>(
            engine::AssetFile{std::move(name), SilentOgg(seconds)});
    }

    void Start(Voice voice, const engine::AudioClipPtr& clip, float volume, bool) override {
        started.push_back(clip->Name());
        volumes[voice] = volume;
        gains[voice].push_back(volume);
    }
    void SetVolume(Voice voice, float volume) override {
        volumes[voice] = volume;
        gains[voice].push_back(volume);
    }
    void Stop(Voice voice) override { volumes.erase(voice); }
    void SetPaused(bool paused) override { isPaused = paused; }

    std::vector<std::string> started;
    // Of every voice that has not been stopped.
    std::map<Voice, float> volumes;
    // Every volume that each voice was given, from its start on, kept after it stops.
    std::map<Voice, std::vector<float>> gains;
    bool isPaused = false;
};
