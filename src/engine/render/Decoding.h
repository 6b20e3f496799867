#pragma once

#include "engine/render/DeviceImage.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// The decoding of one picture file for the graphics device, done once by whichever thread gets to
// it first: the one that works ahead, or the one that cannot go on without it.
class Decoding : public std::enable_shared_from_this<Decoding> {
public:
    Decoding(std::string file, TextureFormat format) : _file(std::move(file)), _format(format) {}

    // Asks the thread that works ahead for it; with `isWanted`, before all that wait there. It is
    // called off when nobody holds it any more.
    void Queue(bool isWanted);
    bool IsDone() const { return _isDone; }

    // Waits for the picture, or decodes it here. Throws AssetError when the file is broken.
    DeviceImage Take();

    // For the thread that works ahead.
    void Run();

private:
    std::string _file;
    TextureFormat _format;
    DeviceImage _picture;
    std::string _error;
    std::once_flag _once;
    std::atomic<bool> _isDone = false;
    bool _isWanted = false;
};

} // namespace engine
