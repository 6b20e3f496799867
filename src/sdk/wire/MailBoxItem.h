#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Fields.h"

#include <cstdint>
#include <string>

namespace tvk {

enum class MailContentType { Normal = 1, Reward = 2, OpenLink = 3, Input = 4 };

// One mail in the player's mailbox.
struct MailBoxItem {
    engine::DateTime GetCreatedAtTime() const { return engine::DateTime(createdAt); }
    engine::DateTime GetExpiredAtTime() const { return engine::DateTime(expiredAt); }

    std::string id;
    std::string title;
    std::string body;
    MailContentType type{};
    std::string reward;
    std::string rewardType;
    std::string link;
    std::int64_t createdAt = 0;
    std::int64_t expiredAt = 0;
    bool read = false;
    bool used = false;
    std::string metaData;
    ENGINE_FIELDS(id, title, body, type, reward, rewardType, link, createdAt, expiredAt, read, used,
                  metaData)
};

} // namespace tvk
