#pragma once

#include "sdk/requests/DomainHelper.h"
#include "sdk/wire/Errors.h"

namespace tvk {

// The backend's bug reports. This version of the SDK sends none, and calls nothing back.
class TVKBug final {
public:
    static std::string LogBugUrl() {
        return DomainHelper::FormatUrl(DomainHelper::DomainGame(), "/api/bugs/log");
    }

    static void Log(const std::string& /*name*/, const std::string& /*bugContent*/,
                    const std::vector<std::string>& /*filePaths*/,
                    const engine::Callback<>& /*onSuccess*/, const ErrorCallback& /*onFail*/) {}
};

} // namespace tvk
