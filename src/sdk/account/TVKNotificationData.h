#pragma once

#include "sdk/wire/Errors.h"

#include <map>
#include <optional>
#include <vector>

namespace tvk {

// One notification from the backend.
struct NotificationDataItem {
    std::string id;
    std::string campaignId;
    std::string title;
    std::string body;
    std::string imageUrl;
    std::string lang;
    std::map<std::string, std::string> customData;
    ENGINE_FIELDS(id, campaignId, title, body, imageUrl, lang, customData)
};

// The notifications that the player can claim. A reply that cannot be used, and a missing client,
// are the error 200.
class TVKNotificationData final {
public:
    using ListCallback = engine::Callback<const std::vector<NotificationDataItem>&>;
    using ItemCallback = engine::Callback<const std::optional<NotificationDataItem>&>;

    static void GetNotificationDatas(ListCallback onSuccess, ErrorCallback errorCallBack = {});
    static void ClaimNotificationData(const std::string& notificationId, ItemCallback onSuccess,
                                      ErrorCallback errorCallBack = {});
    static void ClaimNotificationDatas(const std::vector<std::string>& notificationIds,
                                       ListCallback onSuccess, ErrorCallback errorCallBack = {});
};

} // namespace tvk
