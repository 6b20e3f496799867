/*
 * Holds a picture's pixels until drawing needs them, then sends them to an OpenGL ES texture.
 * FromAsset reads a PNG's size and format and leaves its pixels to a Decoding, while SetPixels
 * queues patches. Upload finishes the decoding, allocates storage if needed and writes the patches
 * in order. Resize and the destructor keep the shared byte total in step.
 */
#include "engine/render/Texture.h"

#include "engine/assets/AssetFile.h"
#include "engine/log/Log.h"
#include "engine/render/Decoding.h"
#include "engine/render/GraphicsContext.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
// The eight signature bytes, then the first chunk's length and type of four bytes each, come
// before the width: 8 + 4 + 4 = 16.
constexpr std::size_t PngWidthOffset = 16;
constexpr std::size_t PngHeightOffset = 20;
constexpr std::uint32_t LongestSide = 8192;

std::size_t totalBytes = 0;
bool isDeviceExpected = false;

// Reads a big-endian side: the bytes 0, 0, 2, 0 give 512. The offset is clamped because `substr`
// throws past the end; with no bytes there the side stays 0 and is refused.
int PngSide(std::string_view png, std::size_t offset) {
    std::uint32_t side = 0;
    for (const char byte : png.substr(std::min(offset, png.size()), sizeof(side))) {
        side = side << 8 | static_cast<unsigned char>(byte);
    }
    if (side == 0 || side > LongestSide) {
        throw AssetError("the picture has an impossible size");
    }
    return static_cast<int>(side);
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, sizeof(value))) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// A picture drawn for 16 bits says so with the samples' significant bits, before its pixels.
TextureFormat PngFormat(std::string_view png) {
    constexpr std::size_t ColourTypeOffset = 25;
    constexpr char TrueColour = 2;
    constexpr std::string_view Rgb565Bits = "\x05\x06\x05";
    // Each chunk has four bytes of length, four of type and four of checksum around its data.
    constexpr std::size_t ChunkFrame = 12;
    if (png.size() <= ColourTypeOffset || png[ColourTypeOffset] != TrueColour) {
        return TextureFormat::Rgba8;
    }
    for (std::size_t at = PngSignature.size(); at + ChunkFrame <= png.size();) {
        const std::uint32_t length = BigEndianAt(png, at);
        const std::string_view type = png.substr(at + 4, 4);
        // The loop's condition keeps this subtraction from wrapping below zero, and the length
        // test keeps the next step inside the file.
        if (type == "IDAT" || length > png.size() - at - ChunkFrame) {
            break;
        }
        if (type == "sBIT") {
            return png.substr(at + 8, length) == Rgb565Bits ? TextureFormat::Rgb565
                                                            : TextureFormat::Rgba8;
        }
        at += ChunkFrame + length;
    }
    return TextureFormat::Rgba8;
}

std::size_t BytesOf(int width, int height, TextureFormat format) {
    // The cast comes first so that the product is worked out in `std::size_t` and not in `int`.
    return static_cast<std::size_t>(width) * height * BytesPerPixel(format);
}

// The device's names for a format: inside, as given, and of what type.
struct DeviceFormat {
    GLint inside;
    GLenum given;
    GLenum type;
};

DeviceFormat DeviceFormatOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::Rgb565:
        return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case TextureFormat::Alpha8:
        return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case TextureFormat::Rgba8:
        break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

} // namespace

Texture::Texture(int width, int height, TextureFormat format) : _format(format) {
    Resize(width, height);
}

Texture::~Texture() {
    totalBytes -= BytesOf(_width, _height, _format);
    if (_deviceName != 0 && GraphicsContext::Exists()) {
        glDeleteTextures(1, &_deviceName);
    }
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>(0, 0);
    texture->SetPixels(std::move(bitmap));
    return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes) {
    try {
        return FromBitmap(Bitmap::Decode(bytes));
    } catch (const AssetError&) {
        return nullptr;
    }
}

std::shared_ptr<Texture> Texture::FromAsset(const AssetFile& file) {
    // Only a PNG tells its size at a glance, which lets the decoding wait.
    if (!file.bytes.starts_with(PngSignature)) {
        return FromBitmap(Bitmap::Decode(file.bytes));
    }
    auto texture =
        std::make_shared<Texture>(PngSide(file.bytes, PngWidthOffset),
                                  PngSide(file.bytes, PngHeightOffset), PngFormat(file.bytes));
    texture->_address = file.address;
    texture->_decoding = std::make_shared<Decoding>(file.bytes, texture->_format);
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

void Texture::SetPixels(Bitmap bitmap) {
    // The size is read before the bitmap is moved from. Pending pixels are then dropped, or Upload
    // would write the old picture's too.
    Resize(bitmap.width, bitmap.height);
    _decoding.reset();
    _patches.clear();
    SetPixels(0, 0, std::move(bitmap));
}

void Texture::SetPixels(int x, int y, Bitmap part) {
    // Converted to this texture's format now but sent only by Upload, in order, so later parts
    // land over earlier ones.
    _patches.push_back({x, y, DeviceImage(std::move(part), _format)});
}

std::size_t Texture::TotalBytes() {
    return totalBytes;
}

void Texture::ExpectDevice(bool isExpected) {
    isDeviceExpected = isExpected;
}

void Texture::DecodeAhead() const {
    if (_decoding && (isDeviceExpected || GraphicsContext::Exists())) {
        _decoding->Queue(false);
    }
}

bool Texture::AskForPixels() const {
    if (!_decoding || _decoding->IsDone()) {
        return true;
    }
    _decoding->Queue(true);
    return false;
}

void Texture::FinishDecoding() const {
    if (!_decoding) {
        return;
    }
    try {
        // The file's pixels go in front, so parts set since then are written over them.
        // `_decoding` is emptied before Take can throw, so a broken file is logged once and the
        // picture stays blank apart from those parts.
        _patches.insert(_patches.begin(), Patch{0, 0, std::exchange(_decoding, {})->Take()});
    } catch (const AssetError& error) {
        Log::Error("The asset '{}' is broken: {}", _address, error.what());
    }
}

unsigned Texture::Upload() const {
    if (_isAllocated && _patches.empty()) {
        return _deviceName;
    }
    if (_deviceName == 0) {
        glGenTextures(1, &_deviceName);
    }
    glBindTexture(GL_TEXTURE_2D, _deviceName);
    // Before Allocate, which looks at the first patch to see whether it needs blank pixels.
    FinishDecoding();
    // Rows of the packed formats are as long as they come.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!_isAllocated) {
        Allocate();
    }
    const DeviceFormat format = DeviceFormatOf(_format);
    for (const Patch& patch : std::exchange(_patches, {})) {
        const DeviceImage& image = patch.image;
        // Patches count y from the top and OpenGL from the bottom: in a height of 100, a patch 20
        // high at y 10 goes to 100 - 10 - 20 = 70.
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, _height - patch.y - image.Height(),
                        image.Width(), image.Height(), format.given, format.type, image.Data());
    }
    return _deviceName;
}

void Texture::Allocate() const {
    const bool willBeCovered = !_patches.empty() && _patches.front().image.Width() == _width &&
                               _patches.front().image.Height() == _height;
    // Null data would leave the contents undefined, so a buffer of zeros is sent unless the first
    // patch has the full size.
    const std::vector<std::uint8_t> blank(willBeCovered ? 0 : BytesOf(_width, _height, _format));
    const DeviceFormat format = DeviceFormatOf(_format);
    glTexImage2D(GL_TEXTURE_2D, 0, format.inside, _width, _height, 0, format.given, format.type,
                 willBeCovered ? nullptr : blank.data());
    if (_format == TextureFormat::Alpha8) {
        // White of that alpha, with alpha multiplied in.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G,
                                     GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    // Only level 0 exists, and the default minifying filter needs mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _isAllocated = true;
}

void Texture::Resize(int width, int height) {
    // The same size keeps the device's storage, so a video's frames only overwrite it; another
    // size has Upload allocate anew under the same name.
    _isAllocated = _isAllocated && width == _width && height == _height;
    totalBytes = totalBytes - BytesOf(_width, _height, _format) + BytesOf(width, height, _format);
    _width = width;
    _height = height;
}

} // namespace engine
