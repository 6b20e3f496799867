#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <vector>

namespace engine {

// How the graphics device keeps a texture's pixels.
enum class TextureFormat : std::uint8_t {
    // Red, green, blue and alpha, a byte each.
    Rgba8,
    // Five bits of red, six of green and five of blue: for pictures that are opaque throughout and
    // were drawn for it, already dithered to those levels.
    Rgb565,
    // One byte of alpha, which reads as white of that alpha: for glyphs of one colour.
    Alpha8,
};

std::size_t BytesPerPixel(TextureFormat format);

// A picture as the device takes it: the bottom row first, alpha multiplied in, in the texture's
// format.
class DeviceImage {
public:
    DeviceImage() = default;
    DeviceImage(Bitmap bitmap, TextureFormat format);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const void* Data() const;

private:
    int _width = 0;
    int _height = 0;
    // The pixels of an Rgba8 picture, or the packed bytes of the other formats.
    Bitmap _colour;
    std::vector<std::uint8_t> _packed;
};

} // namespace engine
