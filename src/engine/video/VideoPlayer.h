#pragma once

#include "engine/scene/Component.h"
#include "engine/video/VideoDecoder.h"

#include <filesystem>

namespace engine {

class Texture;

// Plays an Ogg Theora file into a texture, in real time and without sound.
class VideoPlayer final : public Component {
public:
    // Otherwise the last frame stays.
    bool loops = false;

    // The target has the first frame, and the video's size, at once. A file that cannot be played
    // is logged, and leaves the target as it was.
    void Play(const std::filesystem::path& file, std::shared_ptr<Texture> target);
    bool IsPlaying() const { return _decoder != nullptr; }

private:
    void OnFrame() override;

    std::unique_ptr<VideoDecoder> _decoder;
    std::shared_ptr<Texture> _target;
    double _seconds = 0.0;
    std::int64_t _decodedCount = 0;
};

} // namespace engine
