#pragma once

#include "platform/Messaging.h"

namespace desktop {

// Stands in for Firebase Cloud Messaging, and journals under "messaging". Its settings:
//
//     messaging.token         the token request; `body` replaces the token
//     messaging.intent        the extras that the game was opened with, as an object of texts
//     messaging.readIntent    "fail" makes reading them throw
//     messaging.message       the data of a push, delivered once with the next token
class DesktopMessaging final : public platform::Messaging, public engine::Referable {
public:
    void RequestToken(engine::Callback<const std::optional<std::string>&> onDone) override;
    std::optional<platform::LaunchIntent> CurrentIntent() override;

private:
    void AnnounceNews(const std::string& token);

    std::string _announcedToken;
    std::optional<std::string> _deliveredMessage;
};

} // namespace desktop
