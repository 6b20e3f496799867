#include "desktop/backend/Endpoints.h"
#include "desktop/backend/LocalBackend.h"
#include "engine/log/Log.h"
#include "engine/system/Files.h"
#include "engine/time/WallClock.h"
#include "engine/values/NumberText.h"

namespace desktop {
namespace {

using engine::Files;
using engine::Json;

constexpr std::size_t AppIdKey = 0;
constexpr std::size_t DeviceIdKey = 1;

struct Account {
    std::int64_t createdAt;
    bool isNew;
};

// A data folder is one player, whose account dates from their first login.
Account OpenAccount(std::int64_t now) {
    const Files::Path file = Files::DataFolder() / "backend" / "account-created";
    try {
        if (Files::Exists(file)) {
            return {engine::TryParseInt64(Files::Read(file)).value_or(now), false};
        }
        Files::Write(file, std::to_string(now));
    } catch (const engine::FileError& error) {
        engine::Log::Warning("[LocalBackend] {}", error.what());
    }
    return {now, true};
}

Json SignIn(const Json& appId, const Json& deviceId) {
    if (appId.AsString().empty() || deviceId.AsString().empty()) {
        throw std::invalid_argument("A login needs an app id and a device id");
    }
    const std::int64_t now = engine::WallClock::UtcNow().Ticks();
    const Account account = OpenAccount(now);
    return TunedReply("login", Json::Object{{"accessToken", LocalBackend::IssueToken()},
                                            {"utcTime", now},
                                            {"userId", "local-player"},
                                            {"logBatchSize", 10},
                                            {"delayTimeSendScore", 20},
                                            {"delaySendTimePlay", 60},
                                            {"isTest", false},
                                            {"isNew", account.isNew},
                                            {"allowTracking", true},
                                            {"createdAt", account.createdAt}});
}

BackendReply Login(const BackendRequest& request) {
    const Json login = request.Document();
    const Json reply = SignIn(login[AppIdKey], login[DeviceIdKey]);
    Json::Array elements;
    for (const auto& [name, value] : reply.Members()) {
        elements.push_back(value);
    }
    return BackendReply::MessagePack(elements);
}

BackendReply JsonLogin(const BackendRequest& request) {
    const Json login = request.Document();
    return BackendReply::Json(SignIn(login["appId"], login["deviceId"]));
}

BackendReply Config(const BackendRequest&) {
    return BackendReply::Json(TunedReply("config", Json::Object{{"environment", 0},
                                                                {"data", ""},
                                                                {"enableLogError", false},
                                                                {"backgroundInterval", 5000},
                                                                {"backgroundIntervalMax", 10000}}));
}

BackendReply UtcTime(const BackendRequest&) {
    return BackendReply::Text(std::to_string(engine::WallClock::UtcNow().Ticks()));
}

} // namespace

void AddSessionEndpoints() {
    LocalBackend::Add({"config", "GET", "/api/config", Access::Anyone, Config});
    LocalBackend::Add({"login", "POST", "/api/auth/sdk/login", Access::Anyone, Login});
    LocalBackend::Add({"login", "POST", "/api/auth/login", Access::Anyone, JsonLogin});
    LocalBackend::Add({"utcTime", "GET", "/api/time/utctime", Access::Anyone, UtcTime});
}

} // namespace desktop
