/*
 * Flips and premultiplies a bitmap, then keeps it whole or packs it to two bytes or one per pixel.
 * Data tells the two cases apart by whether anything was packed.
 */
#include "engine/render/DeviceImage.h"

#include <cstring>

namespace engine {

namespace {

std::vector<std::uint8_t> PackRgb565(const Bitmap& bitmap) {
    std::vector<std::uint8_t> packed(bitmap.pixels.size() * sizeof(std::uint16_t));
    std::uint8_t* out = packed.data();
    for (const Pixel& pixel : bitmap.pixels) {
        // The low bits are dropped: 255, 128, 8 becomes 31, 32, 1 and so 63488 + 1024 + 1 = 64513.
        const auto value =
            static_cast<std::uint16_t>((pixel.r >> 3) << 11 | (pixel.g >> 2) << 5 | pixel.b >> 3);
        // Copied as bytes, in the machine's own byte order, since the buffer is one of bytes and
        // not of 16-bit values.
        std::memcpy(out, &value, sizeof(value));
        out += sizeof(value);
    }
    return packed;
}

std::vector<std::uint8_t> PackAlpha8(const Bitmap& bitmap) {
    std::vector<std::uint8_t> packed;
    packed.reserve(bitmap.pixels.size());
    for (const Pixel& pixel : bitmap.pixels) {
        packed.push_back(pixel.a);
    }
    return packed;
}

} // namespace

std::size_t BytesPerPixel(TextureFormat format) {
    switch (format) {
    case TextureFormat::Rgb565:
        return 2;
    case TextureFormat::Alpha8:
        return 1;
    case TextureFormat::Rgba8:
        break;
    }
    return sizeof(Pixel);
}

DeviceImage::DeviceImage(Bitmap bitmap, TextureFormat format)
    : _width(bitmap.width), _height(bitmap.height) {
    // Has to come before the packing, which drops either the alpha or the colours that it
    // combines.
    bitmap.ConvertForDevice();
    switch (format) {
    case TextureFormat::Rgba8:
        _colour = std::move(bitmap);
        break;
    case TextureFormat::Rgb565:
        _packed = PackRgb565(bitmap);
        break;
    case TextureFormat::Alpha8:
        _packed = PackAlpha8(bitmap);
        break;
    }
}

const void* DeviceImage::Data() const {
    return _packed.empty() ? static_cast<const void*>(_colour.pixels.data()) : _packed.data();
}

} // namespace engine
