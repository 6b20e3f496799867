/*
 * Finds, reads and shares asset files through one process-wide Library. Require and Load come down
 * to Share, which returns a living asset or has Locate find the file, Read fetch it and the
 * decoder build it. LoadResource first turns its path into an address and then keeps the asset for
 * good. SetFolders must come first, since without folders nothing is found.
 */
#include "engine/assets/Assets.h"

#include "engine/log/Log.h"
#include "engine/system/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view LabelsAddress = "labels.json";
constexpr std::string_view ResourceFolder = "Resources/";

using Labels = std::map<std::string, std::vector<std::string>>;
using AssetKey = std::pair<std::string, std::type_index>;

struct Library {
    // The overlay comes first.
    std::vector<fs::path> folders;
    // Keyed by type too, as one file can be held both as raw bytes and as a record. The weak
    // pointers do not keep an asset alive.
    std::map<AssetKey, std::weak_ptr<void>> shared;
    std::map<AssetKey, std::shared_ptr<void>> resources;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// Looks at whole parts of the path, so "a..b/c" passes and "ui/../x" does not. The empty address
// passes, which lets List take the asset folder itself.
bool StaysInside(const fs::path& address) {
    return address.is_relative() &&
           std::find(address.begin(), address.end(), "..") == address.end();
}

// "SO/GiftDataSO" is tried as "Resources/SO/GiftDataSO.json", then as the first file by address in
// "Resources/SO" whose stem is GiftDataSO. The extension is appended, not replaced, so a name such
// as "v1.2" keeps its dot.
std::optional<std::string> AddressOfResource(std::string_view path) {
    const fs::path bare = std::string(ResourceFolder) + std::string(path);
    if (std::string json = bare.string() + ".json"; Assets::Exists(json)) {
        return json;
    }
    for (std::string& address : Assets::List(bare.parent_path().string())) {
        if (fs::path(address).stem() == bare.filename()) {
            return std::move(address);
        }
    }
    return std::nullopt;
}

} // namespace

void Assets::SetFolders(fs::path root, fs::path overlay) {
    Library& library = TheLibrary();
    // Forgets the shared assets and resources as well, since an address may now lead to another
    // file.
    library = {};
    if (!overlay.empty()) {
        library.folders.push_back(std::move(overlay));
    }
    library.folders.push_back(std::move(root));
}

std::optional<fs::path> Assets::Locate(std::string_view address) {
    if (!StaysInside(address)) {
        return std::nullopt;
    }
    for (const fs::path& folder : TheLibrary().folders) {
        std::error_code error;
        if (fs::path file = folder / address; fs::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    if (!StaysInside(folder)) {
        return {};
    }
    // The set sorts the addresses and joins doubles: a file in both overlay and root is listed
    // once.
    std::set<std::string> addresses;
    for (const fs::path& root : TheLibrary().folders) {
        for (const fs::path& file : Files::List(root / folder)) {
            addresses.insert((folder / file.filename()).string());
        }
    }
    return {addresses.begin(), addresses.end()};
}

std::vector<std::string> Assets::WithLabel(std::string_view label) {
    // The label file is optional, so it is looked for first; Load would log an error for a missing
    // one.
    const auto labels = Exists(LabelsAddress) ? Load<Labels>(LabelsAddress) : nullptr;
    if (!labels) {
        return {};
    }
    const auto found = labels->find(std::string(label));
    return found != labels->end() ? found->second : std::vector<std::string>();
}

std::vector<std::string> Assets::RequireLabel(std::string_view label) {
    std::vector<std::string> addresses = WithLabel(label);
    if (addresses.empty()) {
        throw AssetError(fmt::format("No asset has the label '{}'.", label));
    }
    return addresses;
}

AssetFile Assets::Read(std::string_view address) {
    const std::optional<fs::path> file = Locate(address);
    if (!file) {
        throw AssetError(fmt::format("The asset '{}' is missing.", address));
    }
    try {
        return {std::string(address), Files::Read(*file)};
    } catch (const FileError& error) {
        throw AssetError(fmt::format("The asset '{}' cannot be read: {}", address, error.what()));
    }
}

std::shared_ptr<void> Assets::Share(std::string_view address, std::type_index type,
                                    Decoder decode) {
    // The decoder may share other assets and so add to this map; references into a std::map
    // survive that.
    std::weak_ptr<void>& known = TheLibrary().shared[{std::string(address), type}];
    std::shared_ptr<void> asset = known.lock();
    if (!asset) {
        // Stands outside the try, so that a missing file is not reported as a broken one.
        const AssetFile file = Read(address);
        try {
            asset = decode(file);
        } catch (const std::exception& error) {
            throw AssetError(fmt::format("The asset '{}' is broken: {}", address, error.what()));
        }
        known = asset;
    }
    return asset;
}

std::shared_ptr<void> Assets::ShareOrLog(std::string_view address, std::type_index type,
                                         Decoder decode) {
    try {
        return Share(address, type, decode);
    } catch (const AssetError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

std::shared_ptr<void> Assets::ShareResource(std::string_view path, std::type_index type,
                                            Decoder decode) {
    std::shared_ptr<void>& resource = TheLibrary().resources[{std::string(path), type}];
    // A failure leaves the entry null, so the next call searches and, for a broken asset, logs
    // again.
    if (!resource) {
        if (const std::optional<std::string> address = AddressOfResource(path)) {
            resource = ShareOrLog(*address, type, decode);
        }
    }
    return resource;
}

} // namespace engine
