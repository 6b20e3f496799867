#pragma once

#include "engine/scene/Event.h"
#include "platform/Service.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The pairs that a push carries, in the sender's order.
using PushData = std::vector<std::pair<std::string, std::string>>;

inline std::optional<std::string> FindValue(const PushData& data, std::string_view key) {
    const auto found = std::ranges::find(data, key, &PushData::value_type::first);
    return found != data.end() ? std::optional(found->second) : std::nullopt;
}

// What the system last opened the game with. A tapped push leaves its data in the extras.
struct LaunchIntent {
    // The same for as long as it is the same intent.
    std::int32_t hashCode = 0;
    PushData extras;
};

// Remote notifications (Firebase Cloud Messaging). Everything arrives on the main thread.
class Messaging {
public:
    engine::Event<const std::string&> onTokenReceived;
    engine::Event<const PushData&> onMessageReceived;

    virtual ~Messaging() = default;

    // Answers with nothing when the request fails or is cancelled.
    virtual void RequestToken(engine::Callback<const std::optional<std::string>&> onDone) = 0;

    // Nothing when there is no intent, or it has no extras. May throw.
    virtual std::optional<LaunchIntent> CurrentIntent() = 0;
};

} // namespace platform
