#include "sdk/offline/LoginFiles.h"

#include "engine/log/Log.h"
#include "engine/system/Files.h"
#include "engine/time/WallClock.h"
#include "engine/values/JsonMapping.h"

namespace tvk {
namespace {

using engine::Files;
using engine::Log;

Files::Path LoginFolderIn(const std::string& applicationFolder) {
    return Files::Path(applicationFolder) / Constants::LoginFolder;
}

Files::Path TodaysFile(const std::string& applicationFolder) {
    return LoginFolderIn(applicationFolder) /
           (engine::WallClock::UtcNow().ToString("yyyy-MM-dd") + ".jsonl");
}

std::optional<LoginInfo> ReadLogin(const Files::Path& file) {
    try {
        const std::string text = Files::Read(file);
        if (!engine::IsBlank(text)) {
            return engine::FromJson<std::optional<LoginInfo>>(text);
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("Deserialize line failed in file {}: {}", file.string(), error.what());
    }
    return std::nullopt;
}

engine::Task Replay(Files::Path file, ReadLoginService::Sender send) {
    if (const std::optional<LoginInfo> login = ReadLogin(file)) {
        const bool mayDelete = co_await send(*login);
        if (mayDelete) {
            Files::Delete(file);
        }
    }
}

} // namespace

bool SaveLoginService::WriteFileSync(const std::string& applicationFolder,
                                     const LoginInfo& loginInfo) {
    if (Platform::IsWebBuild() || !loginInfo.IsValid()) {
        return false;
    }
    const Files::Path file = TodaysFile(applicationFolder);
    try {
        if (!Files::Exists(file)) {
            Files::Append(file, engine::ToJson(loginInfo));
        }
        return true;
    } catch (const engine::FileError& error) {
        Log::Error("Write file Login error: {}", error.what());
        return false;
    }
}

engine::TaskOf<bool> SaveLoginService::WriteFileAsync(std::string applicationFolder,
                                                      LoginInfo loginInfo) {
    co_return WriteFileSync(applicationFolder, loginInfo);
}

engine::TaskOf<bool> ReadLoginService::ReadFile(std::string applicationFolder, Sender sendLogin,
                                                bool hasLoggedIn) {
    const Files::Path folder = LoginFolderIn(applicationFolder);
    if (Platform::IsWebBuild() || !Files::Exists(folder)) {
        co_return false;
    }
    const Files::Path today = TodaysFile(applicationFolder);
    try {
        for (const Files::Path& file : Files::List(folder)) {
            if (file != today) {
                co_await Replay(file, sendLogin);
            } else if (hasLoggedIn) {
                Files::Delete(file);
            }
        }
    } catch (const std::exception& failure) {
        Log::Error("Write file error: {}", failure.what());
        co_return false;
    }
    co_return true;
}

} // namespace tvk
