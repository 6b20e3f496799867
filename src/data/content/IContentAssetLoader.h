#pragma once

#include "engine/assets/Bundle.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// A type of asset, and how to read one out of a bundle.
struct ContentAssetType {
    template <class T>
    static ContentAssetType Of() {
        return {&typeid(T), [](const engine::Bundle& bundle, std::string_view key) {
                    return std::shared_ptr<void>(bundle.Require<T>(key));
                }};
    }

    const std::type_info* type = nullptr;
    std::shared_ptr<void> (*read)(const engine::Bundle& bundle, std::string_view key) = nullptr;
};

// One asset to load, and the files that it takes. A path is empty when it is not known.
struct ContentLoadRequest {
    std::string BundleName;
    std::filesystem::path BundlePath;
    std::vector<std::string> DependencyNames;
    std::vector<std::filesystem::path> DependencyPaths;
    std::string AssetKey;
    std::string AssetGuid;
    ContentAssetType AssetType;
    // Set by the loader. None on any failure.
    std::shared_ptr<void> Result;
};

// Loads assets out of bundles. Each asset that it delivers holds its bundle until a Release.
class IContentAssetLoader : public engine::Referable {
public:
    // The request must outlive the task.
    virtual engine::Task Load(ContentLoadRequest& request) = 0;
    virtual void Release(const std::string& bundleName) = 0;
    virtual void ReleaseAll() = 0;
};
