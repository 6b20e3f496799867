#pragma once

#include "engine/tasks/Task.h"
#include "engine/values/EnumNames.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

ENGINE_ENUM(AssetPackStatus, Unknown, Pending, Downloading, Transferring, Completed, Failed,
            Canceled, WaitingForWifi, NotInstalled);

ENGINE_ENUM(AssetPackError, NoError, PackUnavailable, NetworkError, InsufficientStorage);

struct AssetPackState {
    std::string name;
    AssetPackStatus status = AssetPackStatus::Unknown;
    AssetPackError error = AssetPackError::NoError;
};

// A download, which the store keeps up to date and the game polls.
struct AssetPackDownload {
    bool isDone = false;
    // From 0 to 1.
    float progress = 0;
    std::vector<std::string> failedPacks;
};

// The store's delivery of the packs that are not installed with the application.
class AssetPacks {
public:
    virtual ~AssetPacks() = default;

    // The pack's folder; empty when it is not on the device.
    virtual std::filesystem::path PackPath(const std::string& packName) const = 0;
    // Empty when the store cannot be reached.
    virtual engine::TaskOf<std::vector<AssetPackState>>
    GetStates(std::vector<std::string> packNames) = 0;
    virtual std::shared_ptr<const AssetPackDownload> Download(const std::string& packName) = 0;
    // Whether the player allows it; none when no answer came.
    virtual engine::TaskOf<std::optional<bool>> RequestToUseMobileData() = 0;
};

} // namespace platform
