#pragma once

#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetLoad.h"
#include "engine/assets/Atlas.h"

#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// One file that holds several assets and their sprites: "RLBUNDLE", the length of the index as a
// little-endian 32-bit number, the index {"entry": [offset, size]}, and the entries' bytes.
// Letting go of a bundle unloads it; what was taken from it lives for as long as it is held.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    // Throws AssetError, naming the bundle, when the bytes are damaged.
    Bundle(std::string name, std::string bytes);
    // The same from a stream, of which only the index stays in memory.
    Bundle(std::string name, std::unique_ptr<std::istream> source);
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // Throws AssetError when the file is missing or damaged.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
    static AssetLoad<Bundle> OpenAsync(std::filesystem::path file);

    const std::string& Name() const { return _name; }
    bool Contains(std::string_view key) const;

    // The asset of a content key. The sprites that it names are looked up in this bundle first.
    // Throws AssetError when there is none, or it cannot be read as a T.
    template <class T>
    std::shared_ptr<T> Require(std::string_view key) const {
        const AssetFile file = Read(EntryOf(key));
        try {
            return DecodeAsset<T>(file, this);
        } catch (const JsonError& error) {
            Reject(file.address, error);
        }
    }

    template <class T>
    AssetLoad<T> LoadAsync(std::string key) const {
        return AssetLoad<T>([bundle = shared_from_this(), key] { return bundle->Require<T>(key); });
    }

    // None when the sprite is not in this bundle.
    Sprite FindSprite(std::string_view address) const;

private:
    struct Extent {
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
    };

    static std::string EntryOf(std::string_view key);
    void ReadIndex();
    std::string ReadBytes(Extent extent) const;
    AssetFile Read(const std::string& entry) const;
    [[noreturn]] void Reject(std::string_view part, const std::exception& reason) const;

    std::string _name;
    std::unique_ptr<std::istream> _source;
    std::uint64_t _sourceSize = 0;
    std::map<std::string, Extent> _entries;
    std::optional<Atlas> _atlas;
};

} // namespace engine
