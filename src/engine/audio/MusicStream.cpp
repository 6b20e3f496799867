#include "engine/audio/MusicStream.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int BytesPerSample = 2;
constexpr int IsSigned = 1;
constexpr int IsBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

} // namespace

struct MusicStream::File {
    OggVorbis_File vorbis{};
    ~File() { ov_clear(&vorbis); }
};

std::unique_ptr<MusicStream> MusicStream::Open(const AudioClip& clip, float volume, bool loops,
                                               int speakers, int sampleRate, int bufferFrames) {
    auto file = std::make_unique<File>();
    if (const int error = ov_fopen(clip.Path().c_str(), &file->vorbis); error != 0) {
        Log::Error("[Audio] Cannot play '{}': not a readable Ogg Vorbis file ({})", clip.Name(),
                   error);
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file->vorbis, -1);
    if (info->channels != speakers || info->rate != sampleRate) {
        Log::Error("[Audio] Cannot play '{}': it has {} channels at {} Hz, not {} at {} Hz",
                   clip.Name(), info->channels, info->rate, speakers, sampleRate);
        return nullptr;
    }
    return std::make_unique<MusicStream>(Key{}, std::move(file), volume, loops, speakers,
                                         sampleRate, bufferFrames);
}

MusicStream::MusicStream(Key, std::unique_ptr<File> file, float volume, bool loops, int speakers,
                         int sampleRate, int bufferFrames)
    : _file(std::move(file)), _gain(0.0f), _loops(loops), _speakers(speakers),
      _sampleRate(sampleRate) {
    _gain.SetTarget(volume);
    // Here rather than on the sound thread, which should not wait on the heap.
    _decoded.reserve(static_cast<std::size_t>(bufferFrames) * speakers);
}

MusicStream::~MusicStream() = default;

void MusicStream::MixInto(std::span<std::int16_t> output) {
    if (_hasEnded) {
        return;
    }
    _decoded.resize(output.size());
    Decode(_decoded);
    _gain.Apply(_decoded, _speakers, _sampleRate);
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(output.data()),
                       reinterpret_cast<const Uint8*>(_decoded.data()), AUDIO_S16SYS,
                       static_cast<Uint32>(output.size_bytes()), SDL_MIX_MAXVOLUME);
}

// A loop goes on from its start without a gap, as the file was made to. A damaged file ends, and
// so does one with no sound in it, which would otherwise loop on the spot.
void MusicStream::Decode(std::span<std::int16_t> into) {
    auto* bytes = reinterpret_cast<char*>(into.data());
    auto left = static_cast<int>(into.size_bytes());
    while (left > 0 && !_hasEnded) {
        int section = 0;
        const long read =
            ov_read(&_file->vorbis, bytes, left, IsBigEndian, BytesPerSample, IsSigned, &section);
        if (read > 0) {
            bytes += read;
            left -= static_cast<int>(read);
            _hasSoundSinceStart = true;
        } else if (read != OV_HOLE) {
            _hasEnded =
                read < 0 || !_loops || !_hasSoundSinceStart || ov_pcm_seek(&_file->vorbis, 0) != 0;
            _hasSoundSinceStart = false;
        }
    }
    std::fill(bytes, bytes + left, 0);
}

} // namespace engine
