#include "sdk/requests/LogUtil.h"

#include "engine/log/Log.h"
#include "sdk/client/TVKClientBase.h"

#include <algorithm>

namespace tvk {
namespace {

using engine::Json;

constexpr std::string_view SecretNames[] = {"purchaseToken", "fcmToken",    "sdkKey",
                                            "clientToken",   "appTokenKey", "appKey"};
constexpr const char* Mask = "***";

Json Masked(const Json& value) {
    if (value.IsArray()) {
        Json::Array items;
        std::ranges::transform(value.Items(), std::back_inserter(items), Masked);
        return items;
    }
    if (value.IsObject()) {
        Json::Object members;
        for (const auto& [name, member] : value.Members()) {
            const bool isSecret = std::ranges::find(SecretNames, name) != std::end(SecretNames);
            members.emplace_back(name, isSecret ? Json(Mask) : Masked(member));
        }
        return members;
    }
    return value;
}

std::string WithoutSecrets(const std::string& body) {
    const auto isMentioned = [&](std::string_view name) { return body.find(name) != body.npos; };
    if (std::ranges::none_of(SecretNames, isMentioned)) {
        return body;
    }
    try {
        return Masked(Json::Parse(body)).ToString();
    } catch (const engine::JsonError&) {
        // There is no telling where the secret ends.
        return Mask;
    }
}

} // namespace

void LogUtil::Log(std::string_view message) {
    engine::Log::Info(message);
}

void LogUtil::LogError(std::string_view message) {
    engine::Log::Error(message);
}

void LogUtil::LogWarning(std::string_view message) {
    engine::Log::Warning(message);
}

void LogUtil::LogException(const std::exception& exception) {
    engine::Log::Error("[TVK] Exception: {}", exception.what());
}

void LogUtil::LogRequestInfo(const TVKClientBase& client, const RequestInfo& requestInfo,
                             int responseCode) {
    if (client.AllowLogRuntime()) {
        engine::Log::Info("{0}: {1} send {2} bytes \n{3}", requestInfo.GetApiUrl(), responseCode,
                          requestInfo.bodyRaw.size(), WithoutSecrets(requestInfo.GetDataString()));
    }
}

} // namespace tvk
