#pragma once

#include "engine/render/DeviceImage.h"
#include "engine/values/Vec2.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Decoding;
struct AssetFile;

// A picture that can be drawn. It is decoded and sent to the graphics device when it is first
// drawn, so a run that never draws needs no device. Texture coordinates run from (0, 0) at the
// bottom left to (1, 1) at the top right.
class Texture {
public:
    // Transparent until something is written or drawn into it.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    // From the bytes of an image file, decoded now. Null when they are no picture.
    static std::shared_ptr<Texture> FromBytes(std::string_view bytes);
    // A PNG without alpha that says its samples have five, six and five bits is kept at 16 bits a
    // pixel.
    static std::shared_ptr<Texture> FromAsset(const AssetFile& file);
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    TextureFormat Format() const { return _format; }

    // Has another thread decode the file, for a picture that is sure to be drawn before long. It
    // does so once a device is open, or from the start in a run that is to open a window.
    void DecodeAhead() const;
    static void ExpectDevice(bool isExpected);

    // Replaces the whole picture and its size, as for each frame of a video.
    void SetPixels(Bitmap bitmap);
    // Replaces a part, whose top left pixel is (x, y) counted from the top left.
    void SetPixels(int x, int y, Bitmap part);

    // The memory of the pixels of all textures that are alive.
    static std::size_t TotalBytes();

    // For the renderer. Whether drawing would not have to wait; if it would, the file is decoded
    // next.
    bool AskForPixels() const;
    void FinishDecoding() const;
    // Brings the device's copy up to date and returns its name there.
    unsigned Upload() const;

private:
    struct Patch {
        int x = 0;
        int y = 0;
        DeviceImage image;
    };

    void Allocate() const;
    void Resize(int width, int height);

    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::Rgba8;
    std::string _address;

    // What the device has yet to receive.
    mutable std::shared_ptr<Decoding> _decoding;
    mutable std::vector<Patch> _patches;
    mutable bool _isAllocated = false;
    mutable unsigned _deviceName = 0;
};

} // namespace engine
