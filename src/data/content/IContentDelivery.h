#pragma once

#include "data/content/ContentPackCatalogSO.h"
#include "data/content/ContentPackState.h"
#include "engine/scene/Delegate.h"
#include "engine/tasks/Task.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A download's report. Its last one is (Ready, 1) or (Failed, 0).
using ContentPackUpdate = engine::Callback<ContentPackState, float /*progress*/>;

// A way for content packs to reach the device. It keeps no state of the packs.
class IContentDelivery : public engine::Referable {
public:
    using PackStates = std::map<std::string, ContentPackState>;

    virtual engine::TaskOf<PackStates> RefreshStates(std::vector<std::string> packNames) = 0;
    virtual engine::Task Download(std::string packName, ContentPackUpdate update) = 0;
    // Empty when the pack is not on the device.
    virtual std::filesystem::path GetBundlePath(const std::string& packName,
                                                ContentDeliveryMode mode,
                                                const std::string& bundleName) = 0;
    // Asks the player whether downloads may use mobile data.
    virtual engine::Task RequestMobileData(engine::Callback<bool> onResult) = 0;
};
