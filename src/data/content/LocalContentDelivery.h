#pragma once

#include "data/content/IContentDelivery.h"

// For a build whose packs all ship inside the application: every pack is ready from the start.
class LocalContentDelivery final : public IContentDelivery {
public:
    explicit LocalContentDelivery(std::string bundleFolder)
        : _bundleFolder(std::move(bundleFolder)) {}

    engine::TaskOf<PackStates> RefreshStates(std::vector<std::string> packNames) override;
    engine::Task Download(std::string packName, ContentPackUpdate update) override;
    std::filesystem::path GetBundlePath(const std::string& packName, ContentDeliveryMode mode,
                                        const std::string& bundleName) override;
    engine::Task RequestMobileData(engine::Callback<bool> onResult) override;

private:
    std::string _bundleFolder;
};

// The file of a bundle that ships inside the application, or its address when it is missing.
std::filesystem::path PackagedBundlePath(const std::string& bundleFolder,
                                         const std::string& bundleName);
