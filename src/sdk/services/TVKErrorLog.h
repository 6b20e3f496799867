#pragma once

#include "engine/log/Log.h"
#include "sdk/requests/DomainHelper.h"

namespace tvk {

// The backend's error log. This version of the SDK takes entries and sends none.
class TVKErrorLog final {
public:
    static std::string LogErrorUrl() {
        return DomainHelper::FormatUrl(DomainHelper::DomainGame(), "/api/log/error");
    }

    static void Log(const std::string& /*scene*/, const std::string& /*message*/,
                    const std::string& /*stackTrace*/, engine::LogLevel /*logType*/) {}
};

} // namespace tvk
