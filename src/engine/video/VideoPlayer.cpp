/*
 * Keeps a texture in step with a video by adding up real time and decoding as far as the frame now
 * due. `_decoder` doubles as the playing flag: it is empty after a failed start and once a video
 * that does not loop has ended.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "engine/time/Time.h"

namespace engine {

void VideoPlayer::Play(const std::filesystem::path& file, std::shared_ptr<Texture> target) {
    _decoder.reset();
    try {
        _decoder = std::make_unique<VideoDecoder>(Files::Read(file));
    } catch (const std::runtime_error& error) {
        Log::Error("[Video] Cannot play {}: {}", file.string(), error.what());
        return;
    }
    _target = std::move(target);
    _seconds = 0.0;
    // Counts the frame decoded on the next line, matching the + 1 in OnFrame.
    _decodedCount = 1;
    _decoder->DecodeNext();
    _target->SetPixels(_decoder->Picture());
}

void VideoPlayer::OnFrame() {
    if (!_decoder) {
        return;
    }
    _seconds += Time::RealDelta();
    // Frames begun so far, including the current one: at 30 per second, 0.05 s gives 1 + 1 = 2.
    // When looping, the count grows past FrameCount() while the decoder wraps around.
    const auto begunCount = static_cast<std::int64_t>(_seconds / _decoder->FrameSeconds()) + 1;
    // Ends when a frame after the last would begin, so the last one gets its full time.
    const bool hasEnded = !loops && begunCount > _decoder->FrameCount();
    const std::int64_t dueCount = hasEnded ? _decoder->FrameCount() : begunCount;
    if (_decodedCount < dueCount) {
        // Each frame builds on the one before, so those that come too late are decoded as well.
        for (; _decodedCount < dueCount; ++_decodedCount) {
            _decoder->DecodeNext();
        }
        _target->SetPixels(_decoder->Picture());
    }
    if (hasEnded) {
        _decoder.reset();
    }
}

} // namespace engine
