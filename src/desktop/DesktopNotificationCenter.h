#pragma once

#include "engine/scene/Ref.h"
#include "engine/values/Fields.h"
#include "platform/NotificationCenter.h"

#include <vector>

namespace desktop {

// Stands in for the phone's notifications. It shows none: the schedule and the permission are kept
// in "notifications.json", and every call is journaled under "notifications". Its settings:
//
//     notifications.opened        the id of the notification that launched this run
//     notifications.permission    the player's answer; "fail" is a refusal
//     notifications.initialize    "fail" makes it answer false
//     notifications.channel, .send, .cancel, .lastOpened, .request    "fail" makes that call throw
class DesktopNotificationCenter final : public platform::NotificationCenter,
                                        public engine::Referable {
public:
    DesktopNotificationCenter();

    bool Initialize() override;
    void RegisterChannel(const platform::NotificationChannel& channel) override;
    void Send(const platform::LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::optional<platform::LocalNotification> LastOpened() override;
    platform::PermissionStatus Permission() const override { return _kept.permission; }
    std::shared_ptr<const platform::PermissionRequest> RequestPermission() override;

private:
    struct Scheduled {
        int id = 0;
        std::string channel;
        std::string title;
        std::string text;
        std::string fireTime;
        std::string intentData;
        ENGINE_FIELDS(id, channel, title, text, fireTime, intentData)
    };

    struct Kept {
        platform::PermissionStatus permission = platform::PermissionStatus::NotRequested;
        std::vector<Scheduled> schedule;
        ENGINE_FIELDS(permission, schedule)
    };

    bool Unschedule(int id);
    void Save() const;

    Kept _kept;
    std::string _lastChannel;
};

} // namespace desktop
