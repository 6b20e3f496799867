#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace engine {

// Bytes that are no video, or one that cannot be played.
class VideoError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The pictures of an Ogg Theora file, one after the other. Its sound is passed over.
class VideoDecoder final {
public:
    // Throws VideoError.
    explicit VideoDecoder(std::string_view oggBytes);
    ~VideoDecoder();

    double FrameSeconds() const;
    int FrameCount() const;

    // Moves on by a frame; after the last comes the first again. A damaged frame changes nothing.
    void DecodeNext();
    // The frame last decoded.
    Bitmap Picture() const;

private:
    struct Stream;

    std::unique_ptr<Stream> _stream;
};

} // namespace engine
