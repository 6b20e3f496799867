#pragma once

#include "engine/assets/Assets.h"

#include <memory>
#include <string>

namespace ZORTool::Utilities {

// A tuning asset at a resource path such as "SO/GiftDataSO", loaded on first use.
template <class T>
class ResourceAsset final {
public:
    explicit ResourceAsset(std::string path) : _path(std::move(path)) {}

    // Null, without a word, while the asset is missing; every call then tries again. The asset
    // library keeps what it has read, for as long as the application keeps its asset folders.
    T* Value() {
        _asset = engine::Assets::LoadResource<T>(_path);
        return _asset.get();
    }

private:
    std::string _path;
    std::shared_ptr<T> _asset;
};

} // namespace ZORTool::Utilities

using ZORTool::Utilities::ResourceAsset;
