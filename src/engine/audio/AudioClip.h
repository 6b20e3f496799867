#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AssetFile;

// A sound, in an Ogg Vorbis file. It stays on disk, where the device reads it.
class AudioClip final {
public:
    // The clip at an address such as "audio/sfx/ButtonUI"; everyone who asks for it shares one.
    // A missing or broken file is logged and gives null.
    static std::shared_ptr<const AudioClip> Load(std::string_view address);
    static std::shared_ptr<AudioClip> FromAsset(const AssetFile& file);

    // Throws an AssetError, naming the clip, when the bytes are not Ogg Vorbis.
    explicit AudioClip(const AssetFile& file);

    const std::string& Name() const { return _name; }
    float Seconds() const { return _seconds; }
    const std::string& Path() const { return _path; }

private:
    std::string _name;
    std::string _path;
    float _seconds;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
