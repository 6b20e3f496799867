#include "engine/assets/Bundle.h"

#include "engine/render/Texture.h"
#include "engine/system/Files.h"

#include <fmt/format.h>

namespace engine {

namespace {

constexpr std::string_view Signature = "RLBUNDLE";
constexpr std::size_t LengthBytes = 4;
constexpr const char* AtlasEntry = "atlas.json";

std::string_view Slice(std::string_view bytes, std::uint64_t offset, std::uint64_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) {
        throw AssetError("it is cut short");
    }
    return bytes.substr(offset, size);
}

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        number = number << 8 | static_cast<unsigned char>(*byte);
    }
    return number;
}

} // namespace

Bundle::Bundle(std::string name, std::string bytes)
    : _name(std::move(name)), _bytes(std::move(bytes)) {
    try {
        ReadIndex();
        if (_entries.contains(AtlasEntry)) {
            _atlas.emplace(Json::Parse(Read(AtlasEntry).bytes), [this](const std::string& page) {
                return Texture::FromAsset(Read(page));
            });
        }
    } catch (const std::runtime_error& error) {
        Reject("index", error);
    }
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    try {
        return std::make_shared<Bundle>(file.string(), Files::Read(file));
    } catch (const FileError& error) {
        throw AssetError(error.what());
    }
}

AssetLoad<Bundle> Bundle::OpenAsync(std::filesystem::path file) {
    return AssetLoad<Bundle>([file = std::move(file)] { return Open(file); });
}

bool Bundle::Contains(std::string_view key) const {
    return _entries.contains(EntryOf(key));
}

Sprite Bundle::FindSprite(std::string_view address) const {
    try {
        return _atlas ? _atlas->Find(address) : Sprite();
    } catch (const AssetError& error) {
        Reject(address, error);
    }
}

std::string Bundle::EntryOf(std::string_view key) {
    return std::string(key) + ".json";
}

void Bundle::ReadIndex() {
    const std::string_view bytes = _bytes;
    if (!bytes.starts_with(Signature)) {
        throw AssetError("it is no bundle");
    }
    const std::size_t indexOffset = Signature.size() + LengthBytes;
    const std::uint64_t indexLength = LittleEndian(Slice(bytes, Signature.size(), LengthBytes));
    const Json index = Json::Parse(Slice(bytes, indexOffset, indexLength));
    const std::string_view contents = bytes.substr(indexOffset + indexLength);
    for (const auto& [entry, place] : index.Members()) {
        const auto number = [&place = place](std::size_t i) {
            return static_cast<std::uint64_t>(place[i].AsInt64());
        };
        _entries[entry] = Slice(contents, number(0), number(1));
    }
}

AssetFile Bundle::Read(const std::string& entry) const {
    const auto found = _entries.find(entry);
    if (found == _entries.end()) {
        throw AssetError(fmt::format("The bundle '{}' has no '{}'.", _name, entry));
    }
    return {entry, std::string(found->second)};
}

void Bundle::Reject(std::string_view part, const std::exception& reason) const {
    throw AssetError(fmt::format("The bundle '{}' is damaged ({}): {}", _name, part, reason.what()));
}

} // namespace engine
