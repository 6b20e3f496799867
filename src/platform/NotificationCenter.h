#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/EnumNames.h"
#include "platform/Service.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class NotificationImportance { Low, Default, High };

// A kind of notification, which the player can switch off in the phone's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

// A notification that the phone shows at a set time, whether or not the game is running.
struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    engine::DateTime fireTime;
    std::string intentData;
};

ENGINE_ENUM(PermissionStatus, NotRequested, Allowed, Denied, RequestPending);

// The system's question to the player. Its status changes when they answer.
struct PermissionRequest {
    PermissionStatus status = PermissionStatus::RequestPending;
};

// The phone's local notifications. Any call but Permission may throw.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual bool Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    // Replaces a notification of the same id.
    virtual void Send(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // The notification that the player tapped to open the game.
    virtual std::optional<LocalNotification> LastOpened() = 0;

    virtual PermissionStatus Permission() const = 0;
    virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;
};

} // namespace platform
