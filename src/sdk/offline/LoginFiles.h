#pragma once

#include "engine/tasks/Task.h"
#include "sdk/wire/LoginInfo.h"

#include <functional>

namespace tvk {

// Keeps the first failed login of each UTC day, so that the backend learns of that day later.
class SaveLoginService final {
public:
    // True when the day has its file.
    static bool WriteFileSync(const std::string& applicationFolder, const LoginInfo& loginInfo);
    static engine::TaskOf<bool> WriteFileAsync(std::string applicationFolder, LoginInfo loginInfo);
};

// Replays the logins kept on earlier days.
class ReadLoginService final {
public:
    // Gives true when the login's file may go.
    using Sender = std::function<engine::TaskOf<bool>(LoginInfo)>;

    // Today's is never sent. It is deleted once this run has logged in, which covers the day.
    static engine::TaskOf<bool> ReadFile(std::string applicationFolder, Sender sendLogin,
                                         bool hasLoggedIn);
};

} // namespace tvk
