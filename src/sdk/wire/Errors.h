#pragma once

#include "engine/scene/Delegate.h"
#include "engine/values/Fields.h"

#include <cstdint>
#include <string>

namespace tvk {

// The statuses that the SDK gives a meaning to. Local failures borrow HTTP's numbers.
struct StatusCode {
    // Also given with a reply that arrived but would not do, and with a call refused at once.
    static constexpr int Ok = 200;
    static constexpr int Unauthorized = 401;
    static constexpr int NotLoggedIn = 403;
    static constexpr int ServerError = 500;
    static constexpr int ConnectionError = 502;
    static constexpr int NoNetwork = 504;
    static constexpr int HandlerFailed = 512;
    static constexpr int Maintain = 600;
};

// Every callback of the SDK may be left empty.
using ErrorCallback = engine::Callback<std::int64_t /*statusCode*/, const std::string& /*message*/>;
using TextCallback = engine::Callback<const std::string&>;

// The body of a failed reply.
struct ErrorMessage {
    int StatusCode = 0;
    std::string Message;
    ENGINE_FIELDS(StatusCode, Message)
};

// An error line, as the backend's error log takes it.
struct ErrorLog {
    std::string appId;
    std::string userId;
    std::string deviceId;
    int os = 0;
    std::string version;
    std::string scene;
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;
    std::string operatingSystem;
    std::string operatingSystemFamily;
    std::string processorType;
    std::string sdkVersion;
    std::string logType;
    std::string mesage;
    std::string stackTrace;
    ENGINE_FIELDS(appId, userId, deviceId, os, version, scene, deviceName, deviceModel, deviceType,
                  operatingSystem, operatingSystemFamily, processorType, sdkVersion, logType,
                  mesage, stackTrace)
};

} // namespace tvk
