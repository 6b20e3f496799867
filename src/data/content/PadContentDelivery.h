#pragma once

#include "data/content/IContentDelivery.h"
#include "platform/AssetPacks.h"

// For a build whose packs the store delivers after the application has been installed.
class PadContentDelivery final : public IContentDelivery {
public:
    // In seconds of real time.
    static constexpr double StateCheckInterval = 1;
    static constexpr double StallTimeout = 45;

    PadContentDelivery(platform::AssetPacks& store, std::string bundleFolder)
        : _store(store), _bundleFolder(std::move(bundleFolder)) {}

    engine::TaskOf<PackStates> RefreshStates(std::vector<std::string> packNames) override;
    engine::Task Download(std::string packName, ContentPackUpdate update) override;
    std::filesystem::path GetBundlePath(const std::string& packName, ContentDeliveryMode mode,
                                        const std::string& bundleName) override;
    engine::Task RequestMobileData(engine::Callback<bool> onResult) override;

private:
    // Reports the progress until the download ends, and gives why it failed, if it did.
    engine::TaskOf<std::optional<std::string>> Follow(std::string packName,
                                                      ContentPackUpdate update);
    // The pack's folder, or the empty path when it is not on the device.
    std::filesystem::path ResolvePackRoot(const std::string& packName);
    bool IsOnDeviceNow(const std::string& packName);

    platform::AssetPacks& _store;
    std::string _bundleFolder;
    std::map<std::string, std::filesystem::path> _packRoots;
};
