#pragma once

#include "engine/values/Fields.h"

#include <string>

// The notice of a newer build. Nothing fetches one at present.
struct BuildVersion {
    int forceUpdate = 0;
    std::string message;
    std::string version;

    ENGINE_FIELDS(forceUpdate, message, version)
};
