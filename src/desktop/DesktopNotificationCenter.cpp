/*
 * Keeps the schedule and the permission in one record, which is read from its file on construction
 * and written back whole when it changes. Apart from Initialize, each public operation defined
 * here draws its scripted outcome first, so one set to "fail" or "stall" throws before it is
 * journaled or alters the record. Send and Cancel both go through Unschedule, which drops the
 * entries with a given id. LastOpened looks in that same schedule, so a later run can answer with
 * a notification that an earlier one sent.
 */
#include "desktop/DesktopNotificationCenter.h"

#include "desktop/Journal.h"
#include "desktop/KeptFile.h"
#include "desktop/Outcome.h"
#include "desktop/Settings.h"

using platform::LocalNotification;
using platform::PermissionStatus;

namespace desktop {

namespace {

constexpr char Sink[] = "notifications";
constexpr std::string_view File = "notifications.json";

} // namespace

DesktopNotificationCenter::DesktopNotificationCenter() : _kept(ReadKeptFile<Kept>(File)) {}

bool DesktopNotificationCenter::Initialize() {
    return NextOutcome("notifications.initialize").Succeeded();
}

void DesktopNotificationCenter::RegisterChannel(const platform::NotificationChannel& channel) {
    SucceedOrThrow("notifications.channel");
    Journal::AddCall(
        Sink, "registerChannel",
        {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
    _lastChannel = channel.id;
}

void DesktopNotificationCenter::Send(const LocalNotification& notification) {
    SucceedOrThrow("notifications.send");
    const std::string fireTime = notification.fireTime.ToUtc().ToIso();
    Journal::AddCall(Sink, "send",
                     {{"id", std::to_string(notification.id)},
                      {"channel", notification.channel},
                      {"title", notification.title},
                      {"text", notification.text},
                      {"fireTime", fireTime},
                      {"intentData", notification.intentData}});
    // Sending an id again replaces its entry: after id 7 is sent as "A" and then as "B", only "B"
    // is left, now at the end of the schedule.
    Unschedule(notification.id);
    _kept.schedule.push_back({notification.id, notification.channel, notification.title,
                              notification.text, fireTime, notification.intentData});
    Save();
}

void DesktopNotificationCenter::Cancel(int id) {
    SucceedOrThrow("notifications.cancel");
    Journal::AddCall(Sink, "cancel", {{"id", std::to_string(id)}});
    if (Unschedule(id)) {
        Save();
    }
}

void DesktopNotificationCenter::CancelAll() {
    SucceedOrThrow("notifications.cancel");
    Journal::AddCall(Sink, "cancelAll");
    _kept.schedule.clear();
    Save();
}

std::optional<LocalNotification> DesktopNotificationCenter::LastOpened() {
    SucceedOrThrow("notifications.lastOpened");
    if (!Settings::Json("notifications.opened")) {
        return std::nullopt;
    }
    // A script may name one that no earlier run has scheduled.
    LocalNotification opened;
    // A value that is not a number gives id 0, and a fraction is cut off, so 7.9 looks for id 7.
    opened.id = static_cast<int>(Settings::Number("notifications.opened", 0));
    // Stands when the id is not in the schedule. It is empty until this run registers a channel.
    opened.channel = _lastChannel;

    const auto scheduled = std::ranges::find(_kept.schedule, opened.id, &Scheduled::id);
    if (scheduled != _kept.schedule.end()) {
        opened.channel = scheduled->channel;
        opened.title = scheduled->title;
        opened.text = scheduled->text;
        opened.intentData = scheduled->intentData;
    }
    return opened;
}

std::shared_ptr<const platform::PermissionRequest> DesktopNotificationCenter::RequestPermission() {
    SucceedOrThrow("notifications.request");
    Journal::AddCall(Sink, "requestPermission");
    auto request = std::make_shared<platform::PermissionRequest>();
    // The caller holds this same request and sees its status change when the answer comes. A
    // stalled answer leaves the request and the kept permission as they were.
    AnswerLater("notifications.permission", *this, [this, request](const Outcome& outcome) {
        request->status =
            outcome.Succeeded() ? PermissionStatus::Allowed : PermissionStatus::Denied;
        _kept.permission = request->status;
        Save();
    });
    return request;
}

bool DesktopNotificationCenter::Unschedule(int id) {
    return std::erase_if(_kept.schedule, [id](const Scheduled& each) { return each.id == id; }) > 0;
}

void DesktopNotificationCenter::Save() const {
    WriteKeptFile(File, _kept);
}

} // namespace desktop
