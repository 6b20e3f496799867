#pragma once

#include "engine/values/Fields.h"
#include "sdk/client/Constants.h"

#include <optional>
#include <string>

namespace tvk {

// Hosts by role that are to replace the built-in ones.
struct DomainConfig {
    std::string game;
    std::string tvkProd;
    std::string tvkDev;
    std::string sso;
    std::string ads;
    std::string tvkAnalytic;
    std::string tvkSessionTime;
    std::string storage;
    ENGINE_FIELDS(game, tvkProd, tvkDev, sso, ads, tvkAnalytic, tvkSessionTime, storage)
};

// The SDK's remote configuration. A new one is what a device gets when it cannot fetch it.
struct ConfigResponse {
    ConfigResponse Clone() const { return *this; }

    Environment environment = Environment::Production;
    // The app's own sections, as JSON text.
    std::optional<std::string> data;
    bool enableLogError = false;
    DomainConfig domains;
    // Milliseconds.
    int backgroundInterval = 2000;
    int backgroundIntervalMax = 5000;
    ENGINE_FIELDS(environment, data, enableLogError, domains, backgroundInterval,
                  backgroundIntervalMax)
};

} // namespace tvk
