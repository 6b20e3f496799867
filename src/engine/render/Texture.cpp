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
constexpr std::size_t PngWidthOffset = 16;
constexpr std::size_t PngHeightOffset = 20;
constexpr std::uint32_t LongestSide = 8192;

std::size_t totalBytes = 0;
bool isDeviceExpected = false;

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * height * sizeof(Pixel);
}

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

} // namespace

Texture::Texture(int width, int height) {
    Resize(width, height);
}

Texture::~Texture() {
    totalBytes -= BytesOf(_width, _height);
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
    auto texture = std::make_shared<Texture>(PngSide(file.bytes, PngWidthOffset),
                                             PngSide(file.bytes, PngHeightOffset));
    texture->_address = file.address;
    texture->_decoding = std::make_shared<Decoding>(file.bytes);
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

void Texture::SetPixels(Bitmap bitmap) {
    Resize(bitmap.width, bitmap.height);
    _decoding.reset();
    _patches.clear();
    SetPixels(0, 0, std::move(bitmap));
}

void Texture::SetPixels(int x, int y, Bitmap part) {
    part.ConvertForDevice();
    _patches.push_back({x, y, std::move(part)});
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
    FinishDecoding();
    if (!_isAllocated) {
        Allocate();
    }
    for (const Patch& patch : std::exchange(_patches, {})) {
        const Bitmap& bitmap = patch.bitmap;
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, _height - patch.y - bitmap.height, bitmap.width,
                        bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
    return _deviceName;
}

void Texture::Allocate() const {
    const bool willBeCovered = !_patches.empty() && _patches.front().bitmap.width == _width &&
                               _patches.front().bitmap.height == _height;
    const Bitmap blank = willBeCovered ? Bitmap() : Bitmap(_width, _height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 willBeCovered ? nullptr : blank.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _isAllocated = true;
}

void Texture::Resize(int width, int height) {
    _isAllocated = _isAllocated && width == _width && height == _height;
    totalBytes = totalBytes - BytesOf(_width, _height) + BytesOf(width, height);
    _width = width;
    _height = height;
}

} // namespace engine
