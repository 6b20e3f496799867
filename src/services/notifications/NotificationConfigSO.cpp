/*
 * Completes the packaged notification table and answers questions about it. Data loads the asset
 * and runs EnsureDefaults on every call, which adds entries only where an id is missing, so
 * repeated calls change nothing more. CollectEntriesToSchedule then picks by group and by the day
 * that GetLifetimeDay counts.
 */
#include "services/notifications/NotificationConfigSO.h"

#include "engine/values/Random.h"
#include "foundation/singletons/ResourceAsset.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "services/notifications/NotificationScheduler.h"

using engine::TimeSpan;
using enum NotificationGroup;

namespace {

constexpr float ActiveDelayHours = 24.0f;
constexpr float AfkMaxDelayHours = 6.0f;

std::vector<NotificationEntry> DefaultEntries() {
    return {
        {"AllUser_Day1", 1001, AllUser, 1, 1, 24.0f},
        {"Active_Day2", 1002, Active, 0, 0, ActiveDelayHours},
        {"Active_Day3_5", 1003, Active, 0, 0, ActiveDelayHours},
        {"Active_Day7_14", 1004, Active, 0, 0, ActiveDelayHours},
        {"Active_Day15_25", 1005, Active, 0, 0, ActiveDelayHours},
        {"Active_Day30", 1006, Active, 0, 0, ActiveDelayHours},
        {"Inactive_2d", 2001, Inactive, 0, 0, 48.0f},
        {"Inactive_3d", 2002, Inactive, 0, 0, 72.0f},
        {"Inactive_7d", 2003, Inactive, 0, 0, 168.0f},
        {"Inactive_10d", 2004, Inactive, 0, 0, 240.0f},
        {"Inactive_14d", 2005, Inactive, 0, 0, 336.0f},
        {NotificationConfigSO::AfkMaxId, NotificationScheduler::AfkNotificationId, AfkMax, 0, 0,
         AfkMaxDelayHours},
    };
}

// Zero, negative values and NaN all take the fallback, since none of them is greater than 0.
float PositiveOr(float hours, float fallback) {
    return hours > 0.0f ? hours : fallback;
}

} // namespace

const NotificationConfigSO* NotificationConfigSO::Data() {
    static ResourceAsset<NotificationConfigSO> asset("SO/NotificationConfigSO");
    NotificationConfigSO* config = asset.Value();
    if (config) {
        config->EnsureDefaults();
    }
    return config;
}

void NotificationConfigSO::EnsureDefaults() {
    for (NotificationEntry& entry : DefaultEntries()) {
        if (!FindEntry(entry.Id)) {
            entries.push_back(std::move(entry));
        }
    }
    for (NotificationEntry& entry : entries) {
        // Packaged days and delays of Active entries are overwritten: these entries are drawn at
        // random, not chosen by day.
        if (entry.Group == Active) {
            entry.DayMin = entry.DayMax = 0;
            entry.DelayHours = ActiveDelayHours;
        }
        if (entry.Id == AfkMaxId) {
            entry.DelayHours = PositiveOr(entry.DelayHours, AfkMaxDelayHours);
        }
    }
}

// The result points into the vector, so adding entries can invalidate it. Where ids repeat, the
// first entry wins.
const NotificationEntry* NotificationConfigSO::FindEntry(std::string_view id) const {
    const auto found = std::ranges::find(entries, id, &NotificationEntry::Id);
    return found != entries.end() ? &*found : nullptr;
}

TimeSpan NotificationConfigSO::GetAfkMaxDelay() const {
    const NotificationEntry* entry = FindEntry(AfkMaxId);
    return TimeSpan::FromHours(PositiveOr(entry ? entry->DelayHours : 0.0f, AfkMaxDelayHours));
}

std::string NotificationConfigSO::GetTitle(const NotificationEntry& entry) {
    return StringsSafeAccess::GetNotificationTitle(entry.Id);
}

std::string NotificationConfigSO::GetBody(const NotificationEntry& entry) {
    return StringsSafeAccess::GetNotificationBody(entry.Id);
}

TimeSpan NotificationConfigSO::GetDelay(const NotificationEntry& entry) {
    return TimeSpan::FromHours(std::max(0.0f, entry.DelayHours));
}

int NotificationConfigSO::GetLifetimeDay(engine::DateTime firstOpenUtc, engine::DateTime nowUtc) {
    // A difference of 0 days gives day 1 and 3 days give day 4. A clock set back before the first
    // open also gives day 1.
    return std::max(0, (nowUtc - firstOpenUtc).Days()) + 1;
}

// With the default entries, day 1 yields seven: AllUser_Day1, the five Inactive ones and one
// Active. Day 2 yields six, as the AllUser range 1 to 1 has passed. AfkMax entries match neither
// branch and are left out.
std::vector<NotificationEntry>
NotificationConfigSO::CollectEntriesToSchedule(int lifetimeDay) const {
    std::vector<NotificationEntry> collected;
    std::vector<NotificationEntry> active;
    for (const NotificationEntry& entry : entries) {
        const bool isItsDay = lifetimeDay >= entry.DayMin && lifetimeDay <= entry.DayMax;
        if (entry.Group == Inactive || (entry.Group == AllUser && isItsDay)) {
            collected.push_back(entry);
        } else if (entry.Group == Active) {
            active.push_back(entry);
        }
    }
    if (!active.empty()) {
        // The reference is to the copy in the result, so correcting its delay leaves the table
        // untouched.
        NotificationEntry& drawn = collected.emplace_back(engine::Random::Pick(active));
        drawn.DelayHours = PositiveOr(drawn.DelayHours, ActiveDelayHours);
    }
    return collected;
}
