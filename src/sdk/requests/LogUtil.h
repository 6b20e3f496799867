#pragma once

#include <exception>
#include <string_view>

namespace tvk {

class RequestInfo;
class TVKClientBase;

// The SDK's way into the engine's log.
class LogUtil final {
public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogException(const std::exception& exception);

    // Only with the client's run-time logging on. Tokens and keys in the body are masked.
    static void LogRequestInfo(const TVKClientBase& client, const RequestInfo& requestInfo,
                               int responseCode);
};

} // namespace tvk
