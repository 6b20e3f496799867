/*
 * Reports the steps of the onboarding funnels to analytics, or keeps them in Prefs while Firebase
 * is not ready. LogFunnel finds an action name in FunnelData and either dispatches the row at once
 * or raises its stored count, and FlushPendingFunnels later replays those counts in table order.
 * Steps before GameplayStart may be sent repeatedly, while those from GameplayStart on are meant
 * to go out once. Two Prefs keys for each action carry this state from one run to the next: a
 * count of waiting sends and a mark that the step was logged.
 */
#include "services/tracking/TrackingManager.h"

#include "engine/prefs/Prefs.h"
#include "sdk/analytics/TVKAnalytics.h"

#include <algorithm>

using engine::Prefs;

namespace {

// A step is passed a few times at most before Firebase is ready. A larger count is damage, and
// sending all of it would hold up the launch.
constexpr int MostPendingFunnels = 100;

// How often the step was passed while Firebase was not ready.
std::string PendingKey(std::string_view actionName) {
    // Part of the saved data: if this prefix or an action name changes, counts already stored are
    // no longer found.
    return "ko19_funnel_pending_" + std::string(actionName);
}

// Holds 1 once a one-time step was sent. Changing the key makes such a step look unsent, so it
// would be reported again.
std::string LoggedKey(std::string_view actionName) {
    return "ko19_funnel_logged_" + std::string(actionName);
}

bool IsLogged(std::string_view actionName) {
    return Prefs::GetInt(LoggedKey(actionName)) == 1;
}

} // namespace

// In the order of FunnelStep.
constinit const std::array<TrackingManager::FunnelEntry, 36> TrackingManager::FunnelData{{
    {"Loading", 1, "splash"},
    {"Loading", 2, "loading"},

    {"Story", 1, "Start_Story"},
    {"Story", 2, "End_Story"},

    {"Gameplay_tut", 1, "GPL_start"},
    {"Gameplay_tut", 2, "GPL_hand_tap"},
    {"Gameplay_tut", 3, "GPL_tap"},
    {"Gameplay_tut", 4, "GPL_hype_meter"},
    {"Gameplay_tut", 5, "GPL_tap_to_continue"},
    {"Gameplay_tut", 6, "GPL_hand_claim_donate"},
    {"Gameplay_tut", 7, "GPL_tap_claim_donate"},

    {"Buy_Upgrade_item_tut", 1, "GPL_hand_item_upgrade_popup"},
    {"Buy_Upgrade_item_tut", 2, "GPL_tap_item_upgrade_popup"},
    {"Buy_Upgrade_item_tut", 3, "GPL_hand_buy_sofa"},
    {"Buy_Upgrade_item_tut", 4, "GPL_tap_buy_sofa"},
    {"Buy_Upgrade_item_tut", 5, "GPL_hand_upgrade_sofa"},
    {"Buy_Upgrade_item_tut", 6, "GPL_tap_upgrade_sofa"},

    {"Intro_Autoclick", 1, "GPL_hand_autoclick"},
    {"Intro_Autoclick", 2, "GPL_tap_autoclick"},
    {"Intro_Autoclick", 3, "GPL_show_autoclick_popup"},
    {"Intro_Autoclick", 4, "GPL_hand_claim_autoclick"},
    {"Intro_Autoclick", 5, "GPL_tap_claim_autoclick"},

    {"Intro_Outfit", 1, "GPL_hand_button_outfit"},
    {"Intro_Outfit", 2, "GPL_tap_button_outfit"},
    {"Intro_Outfit", 3, "GPL_show_outfit_popup"},
    {"Intro_Outfit", 4, "GPL_hand_preview_outfit"},
    {"Intro_Outfit", 5, "GPL_tap_preview_outfit"},
    {"Intro_Outfit", 6, "GPL_hand_buy_outfit"},
    {"Intro_Outfit", 7, "GPL_tap_buy_outfit"},
    {"Intro_Outfit", 8, "GPL_hide_outfit_popup"},

    {"Intro_Skill", 1, "GPL_hand_button_skill"},
    {"Intro_Skill", 2, "GPL_tap_button_skill"},
    {"Intro_Skill", 3, "GPL_show_skill_popup"},
    {"Intro_Skill", 4, "GPL_hand_buy_skill"},
    {"Intro_Skill", 5, "GPL_tap_buy_skill"},
    {"Intro_Skill", 6, "GPL_hide_skill_popup"},
}};

void TrackingManager::LogLoadingFunnel(std::string_view actionName) {
    LogFunnel(actionName, false);
}

// Steps other than the two story ones are ignored. The direct dereference relies on both having a
// row in FunnelData, because an empty optional must not be dereferenced.
void TrackingManager::LogStoryFunnel(FunnelStep step) {
    if (step == FunnelStep::StoryStart || step == FunnelStep::StoryEnd) {
        LogFunnel(TryGetFunnelEntry(step)->actionName, false);
    }
}

void TrackingManager::LogTutorialFunnel(FunnelStep step) {
    const std::optional<FunnelEntry> entry = TryGetFunnelEntry(step);
    // Loading and story steps are turned away here, since this path marks a step as logged and
    // they are allowed to repeat.
    if (entry && step >= FunnelStep::GameplayStart) {
        LogFunnel(entry->actionName, true);
    }
}

std::optional<TrackingManager::FunnelEntry> TrackingManager::TryGetFunnelEntry(FunnelStep step) {
    // A negative value becomes a huge unsigned index, so the single comparison below rejects both
    // ends of the range.
    const auto index = static_cast<std::size_t>(step);
    return index < FunnelData.size() ? std::optional(FunnelData[index]) : std::nullopt;
}

void TrackingManager::LogFunnel(std::string_view actionName, bool once) {
    // Action names are unique in the table, so the row found identifies the step. An unknown name
    // leaves Prefs untouched.
    const auto row = std::ranges::find(FunnelData, actionName, &FunnelEntry::actionName);
    if (row == FunnelData.end() || (once && IsLogged(actionName))) {
        return;
    }
    const std::string pendingKey = PendingKey(actionName);
    if (_isFirebaseInit) {
        DispatchFunnel(row - FunnelData.begin());
        if (once) {
            Prefs::SetInt(LoggedKey(actionName), 1);
        }
        Prefs::Delete(pendingKey);
    } else {
        // Clamping before the addition keeps the stored count between 1 and 100: a damaged -5
        // becomes 1 and 5000 becomes 100. A one-time step stores 1 however often it is passed.
        const int pending = std::clamp(Prefs::GetInt(pendingKey), 0, MostPendingFunnels - 1);
        Prefs::SetInt(pendingKey, once ? 1 : pending + 1);
    }
    Prefs::Flush();
}

// Sends one row both to the TVK funnel log and as a tracked event. Steps of one group share the
// event name, so the action parameter tells them apart. The index is not checked and must be a
// valid row.
void TrackingManager::DispatchFunnel(std::size_t index) {
    const FunnelEntry& entry = FunnelData[index];
    const std::string actionName(entry.actionName);
    tvk::TVKAnalytics::FunnelLog(std::string(entry.eventName), entry.priority, actionName);
    DispatchTrackedEvent(entry.eventName, {{"action", actionName}});
}

// Does not test whether Firebase is ready, so call it only once it is; the counts are deleted
// after sending.
void TrackingManager::FlushPendingFunnels() {
    for (std::size_t index = 0; index < FunnelData.size(); ++index) {
        const std::string_view actionName = FunnelData[index].actionName;
        int count = std::min(Prefs::GetInt(PendingKey(actionName)), MostPendingFunnels);
        if (count <= 0) {
            continue;
        }
        // A one-time step goes out at most once, whatever its count. If it was already logged the
        // count becomes 0, and only the leftover key is removed.
        if (IsOnceFunnelIndex(index)) {
            count = IsLogged(actionName) ? 0 : 1;
            Prefs::SetInt(LoggedKey(actionName), 1);
        }
        for (int sent = 0; sent < count; ++sent) {
            DispatchFunnel(index);
        }
        Prefs::Delete(PendingKey(actionName));
    }
    Prefs::Flush();
}

// Depends on the table order: index 3 (End_Story) may repeat, index 4 (GPL_start) and later may
// not. A new repeatable step therefore belongs before GameplayStart.
bool TrackingManager::IsOnceFunnelIndex(std::size_t index) {
    return index >= static_cast<std::size_t>(FunnelStep::GameplayStart);
}

// Clears the logged marks along with the counts, so that one-time steps can be sent again.
void TrackingManager::DebugResetFunnelPrefs() {
    for (const FunnelEntry& entry : FunnelData) {
        Prefs::Delete(PendingKey(entry.actionName));
        Prefs::Delete(LoggedKey(entry.actionName));
    }
    Prefs::Flush();
}

// Stays false for loading and story steps, which get no logged mark.
bool TrackingManager::DebugIsFunnelLogged(std::string_view actionName) {
    return IsLogged(actionName);
}

// Returns the stored number as it is, without the cap that flushing applies.
int TrackingManager::DebugGetPendingCount(std::string_view actionName) {
    return Prefs::GetInt(PendingKey(actionName));
}

std::vector<std::string> TrackingManager::DebugGetAllActionNames() {
    std::vector<std::string> names;
    names.reserve(FunnelData.size());
    for (const FunnelEntry& entry : FunnelData) {
        names.emplace_back(entry.actionName);
    }
    return names;
}

std::vector<TrackingManager::FunnelEntry> TrackingManager::DebugGetAllFunnelEntries() {
    return {FunnelData.begin(), FunnelData.end()};
}
