/*
 * Opens a bundle from memory or a stream, checks its index, and hands out the bytes of its entries
 * on demand. The constructor runs ReadIndex, which fills the entry map, and then builds the atlas
 * if the bundle carries one. Afterwards Read looks an entry up in that map and ReadBytes seeks to
 * it in the stream, which stays with the bundle for its life.
 */
#include "engine/assets/Bundle.h"

#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr std::string_view Signature = "RLBUNDLE";
constexpr std::size_t LengthBytes = 4;
constexpr const char* AtlasEntry = "atlas.json";

void RequireWithin(std::uint64_t whole, std::uint64_t offset, std::uint64_t size) {
    // Compares by subtraction, as offset + size could wrap round for huge values. With a whole of
    // 100 and an offset of 90, a size of 10 passes and 11 throws.
    if (offset > whole || size > whole - offset) {
        throw AssetError("it is cut short");
    }
}

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    // Goes from the last byte to the first, so the bytes 2C 01 give 1 << 8 | 0x2C, or 300. The
    // cast keeps bytes above 127 from turning negative.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        number = number << 8 | static_cast<unsigned char>(*byte);
    }
    return number;
}

} // namespace

Bundle::Bundle(std::string name, std::string bytes)
    : Bundle(std::move(name), std::make_unique<std::istringstream>(std::move(bytes))) {}

Bundle::Bundle(std::string name, std::unique_ptr<std::istream> source)
    : _name(std::move(name)), _source(std::move(source)) {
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
    auto source = std::make_unique<std::ifstream>(file, std::ios::binary);
    if (!*source) {
        throw AssetError(fmt::format("The bundle '{}' cannot be opened: {}", file.string(),
                                     std::strerror(errno)));
    }
    return std::make_shared<Bundle>(file.string(), std::move(source));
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
    // tellg gives -1 on a stream that failed; taken as 0, that makes the first ReadBytes throw.
    _sourceSize = std::max<std::streamoff>(_source->seekg(0, std::ios::end).tellg(), 0);
    if (ReadBytes({0, Signature.size()}) != Signature) {
        throw AssetError("it is no bundle");
    }
    const std::size_t indexOffset = Signature.size() + LengthBytes;
    const std::uint64_t indexLength = LittleEndian(ReadBytes({Signature.size(), LengthBytes}));
    const Json index = Json::Parse(ReadBytes({indexOffset, indexLength}));
    const std::uint64_t contents = indexOffset + indexLength;
    for (const auto& [entry, place] : index.Members()) {
        const auto number = [&place = place](std::size_t i) {
            return static_cast<std::uint64_t>(place[i].AsInt64());
        };
        // The subtraction cannot wrap, as ReadBytes has just proved that the index ends within the
        // source. A negative offset or size becomes a huge unsigned number and is refused here.
        RequireWithin(_sourceSize - contents, number(0), number(1));
        _entries[entry] = {contents + number(0), number(1)};
    }
}

std::string Bundle::ReadBytes(Extent extent) const {
    // Checked before the allocation, so a damaged length asks for no more memory than the source
    // is long.
    RequireWithin(_sourceSize, extent.offset, extent.size);
    std::string bytes(extent.size, '\0');
    // A failed read leaves its flag on the stream, and seekg would then fail for good entries too.
    _source->clear();
    if (!_source->seekg(static_cast<std::streamoff>(extent.offset))
             .read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(fmt::format("The bundle '{}' cannot be read.", _name));
    }
    return bytes;
}

AssetFile Bundle::Read(const std::string& entry) const {
    const auto found = _entries.find(entry);
    if (found == _entries.end()) {
        throw AssetError(fmt::format("The bundle '{}' has no '{}'.", _name, entry));
    }
    return {entry, ReadBytes(found->second)};
}

void Bundle::Reject(std::string_view part, const std::exception& reason) const {
    throw AssetError(
        fmt::format("The bundle '{}' is damaged ({}): {}", _name, part, reason.what()));
}

} // namespace engine
