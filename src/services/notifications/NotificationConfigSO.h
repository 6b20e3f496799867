#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Fields.h"

#include <string>
#include <string_view>
#include <vector>

// Whom a notification is meant for.
enum class NotificationGroup { AllUser, Active, Inactive, AfkMax };

// One local notification. Its texts are in the string table under its id.
struct NotificationEntry {
    std::string Id;
    int NotificationId = 0;
    NotificationGroup Group = NotificationGroup::AllUser;
    // The days of the install on which an AllUser entry applies.
    int DayMin = 0;
    int DayMax = 0;
    float DelayHours = 0.0f;

    ENGINE_FIELDS(Id, NotificationId, Group, DayMin, DayMax, DelayHours)
};

// The table of local notifications. The game schedules only the come-back reminder.
class NotificationConfigSO final {
public:
    static constexpr char AfkMaxId[] = "Afk_Max";

    std::vector<NotificationEntry> entries;
    ENGINE_FIELDS(entries)

    // The packaged table, completed with the default entries; null while it is missing.
    static const NotificationConfigSO* Data();

    const std::vector<NotificationEntry>& Entries() const { return entries; }
    const NotificationEntry* FindEntry(std::string_view id) const;
    engine::TimeSpan GetAfkMaxDelay() const;

    static std::string GetTitle(const NotificationEntry& entry);
    static std::string GetBody(const NotificationEntry& entry);
    static engine::TimeSpan GetDelay(const NotificationEntry& entry);

    // The first day is 1.
    static int GetLifetimeDay(engine::DateTime firstOpenUtc, engine::DateTime nowUtc);
    // The entries that apply on that day, and last one Active entry drawn at random.
    std::vector<NotificationEntry> CollectEntriesToSchedule(int lifetimeDay) const;

private:
    void EnsureDefaults();
};
