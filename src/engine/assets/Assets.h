#pragma once

#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetLoad.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

template <class T>
struct NamedAsset {
    std::string name;
    std::shared_ptr<T> asset;
};

// The files that are packaged with the game. An address is a path under the asset folder, such as
// "shaders/Flash.glsl". T is a record, read from JSON, or a type with a FromAsset: Font, Shader,
// Texture, or AssetFile for the bytes as they are. An asset is read once and shared for as long
// as anyone holds it.
class Assets {
public:
    // Files under the overlay, if there is one, replace those of the same address.
    static void SetFolders(std::filesystem::path root, std::filesystem::path overlay = {});

    // Where the file of an address is; none when it is missing or the address leaves the folder.
    static std::optional<std::filesystem::path> Locate(std::string_view address);
    static bool Exists(std::string_view address) { return Locate(address).has_value(); }
    // The addresses of the files directly in a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
    static std::vector<std::string> WithLabel(std::string_view label);

    // Throws an AssetError that names the address.
    static AssetFile Read(std::string_view address);
    template <class T>
    static std::shared_ptr<T> Require(std::string_view address) {
        return std::static_pointer_cast<T>(Share(address, typeid(T), &Decode<T>));
    }

    // Null, with an error logged that names it, when the asset is missing or broken.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view address) {
        return std::static_pointer_cast<T>(ShareOrLog(address, typeid(T), &Decode<T>));
    }

    // By a resource path such as "SO/GiftDataSO", which has no extension. A resource stays loaded.
    // A missing one is null, for the caller to report; a broken one is logged as well.
    template <class T>
    static std::shared_ptr<T> LoadResource(std::string_view path) {
        return std::static_pointer_cast<T>(ShareResource(path, typeid(T), &Decode<T>));
    }

    template <class T>
    static AssetLoad<T> LoadAsync(std::string address) {
        return AssetLoad<T>([address] { return Require<T>(address); });
    }

    // Fails when no asset has the label or one of them fails.
    template <class T>
    static AssetLoad<std::vector<NamedAsset<T>>> LoadLabelAsync(std::string label) {
        return AssetLoad<std::vector<NamedAsset<T>>>([label] {
            auto assets = std::make_shared<std::vector<NamedAsset<T>>>();
            for (const std::string& address : RequireLabel(label)) {
                assets->push_back({AssetFile{address, {}}.Name(), Require<T>(address)});
            }
            return assets;
        });
    }

private:
    using Decoder = std::shared_ptr<void> (*)(const AssetFile&);

    template <class T>
    static std::shared_ptr<void> Decode(const AssetFile& file) {
        return DecodeAsset<std::remove_const_t<T>>(file);
    }

    static std::shared_ptr<void> Share(std::string_view address, std::type_index type,
                                       Decoder decode);
    static std::shared_ptr<void> ShareOrLog(std::string_view address, std::type_index type,
                                            Decoder decode);
    static std::shared_ptr<void> ShareResource(std::string_view path, std::type_index type,
                                               Decoder decode);
    static std::vector<std::string> RequireLabel(std::string_view label);
};

} // namespace engine
