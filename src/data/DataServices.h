#pragma once

#include "data/content/ContentDeliveryBuildInfo.h"

#include <optional>

namespace engine {
class Object;
}

// Where an installation gets its data from.
struct DataSettings {
    bool enableOnlineSheetData = false;
    // In place of the one that the build info names.
    std::optional<ContentDeliveryBackend> deliveryBackend;
};

// The data layer's start-up hook, before everything but the foundation's: forgets the save, the
// tables, the loads and the hooks that an earlier run in the same process left.
void DataAtRegistration();

// Adds the remote tuning, the tables, the content packs and the resource registry to a scene. They
// stay for the whole run, whatever becomes of that scene.
void BuildDataServices(engine::Object& root, const DataSettings& settings = {});
