#pragma once

#include "engine/values/JsonMapping.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// An asset is missing or cannot be understood.
class AssetError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of an asset. Load it as it is to read a text or any other raw file.
struct AssetFile {
    static std::shared_ptr<AssetFile> FromAsset(const AssetFile& file) {
        return std::make_shared<AssetFile>(file);
    }

    // The last part of the address, without its extension.
    std::string Name() const;

    std::string address;
    std::string bytes;
};

// A type reads itself with a static FromAsset; any other is mapped from JSON. Throws what they do.
template <class T>
std::shared_ptr<T> DecodeAsset(const AssetFile& file, const JsonContext& context = {}) {
    if constexpr (requires { T::FromAsset(file); }) {
        return T::FromAsset(file);
    } else {
        auto record = std::make_shared<std::remove_const_t<T>>();
        ReadJson(Json::Parse(file.bytes), *record, context);
        return record;
    }
}

} // namespace engine
