#include "desktop/DesktopMessaging.h"

#include "desktop/Journal.h"
#include "desktop/Outcome.h"
#include "desktop/Settings.h"
#include "engine/system/Crypto.h"
#include "engine/system/Device.h"

#include <fmt/core.h>

namespace desktop {

namespace {

std::string UsualToken() {
    return "simulated:" + engine::Sha256Hex("messaging " + engine::Device::Facts().uniqueId);
}

platform::PushData ReadPushData(std::string_view setting) {
    platform::PushData data;
    for (const std::string& name : Settings::Names(setting)) {
        data.emplace_back(name, Settings::Text(fmt::format("{}.{}", setting, name)));
    }
    return data;
}

} // namespace

void DesktopMessaging::RequestToken(engine::Callback<const std::optional<std::string>&> onDone) {
    Journal::AddCall("messaging", "requestToken");
    AnswerLater("messaging.token", *this, [this, onDone](const Outcome& outcome) {
        if (!outcome.Succeeded()) {
            onDone(std::nullopt);
            return;
        }
        const std::string token = outcome.body.value_or(UsualToken());
        onDone(token);
        AnnounceNews(token);
    });
}

void DesktopMessaging::AnnounceNews(const std::string& token) {
    if (std::exchange(_announcedToken, token) != token) {
        onTokenReceived.Raise(token);
    }
    const std::optional<std::string> message = Settings::Json("messaging.message");
    if (message && std::exchange(_deliveredMessage, message) != message) {
        onMessageReceived.Raise(ReadPushData("messaging.message"));
    }
}

std::optional<platform::LaunchIntent> DesktopMessaging::CurrentIntent() {
    SucceedOrThrow("messaging.readIntent");
    const std::optional<std::string> extras = Settings::Json("messaging.intent");
    if (!extras) {
        return std::nullopt;
    }
    return platform::LaunchIntent{.hashCode =
                                      static_cast<std::int32_t>(std::hash<std::string>()(*extras)),
                                  .extras = ReadPushData("messaging.intent")};
}

} // namespace desktop
