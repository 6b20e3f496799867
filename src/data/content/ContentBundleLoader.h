#pragma once

#include "data/content/IContentAssetLoader.h"

#include <map>

// Loads bundles from their files and counts the assets taken from each. A bundle is unloaded when
// its last asset is given back, unless another has depended on it: then it stays for the run.
class ContentBundleLoader final : public IContentAssetLoader {
public:
    engine::Task Load(ContentLoadRequest& request) override;
    void Release(const std::string& bundleName) override;
    void ReleaseAll() override { _records.clear(); }

    bool IsBundleLoaded(const std::string& bundleName) const;

private:
    struct BundleRecord {
        std::shared_ptr<engine::Bundle> Bundle = {};
        int RefCount = 0;
        bool IsLoading = false;
        bool IsPersistent = false;
    };

    // Requests for one bundle share one load of its file.
    engine::Task LoadBundle(std::string bundleName, std::filesystem::path bundlePath,
                            bool isPersistent);
    BundleRecord* Find(const std::string& bundleName);

    std::map<std::string, BundleRecord> _records;
};
