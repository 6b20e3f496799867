/*
 * Builds the events that describe a play session: the progress at its end, counters such as popup
 * openings or idle time, and the player's money. Session numbers below 1 and empty days are
 * replaced by the first session and "Day1". Most events carry session and day as parameters, while
 * the end-of-session item event has them in its name. There the day is clamped so that the set of
 * day names stays small.
 */
#include "services/tracking/TrackingManager.h"

#include "engine/values/NumberText.h"

#include <fmt/core.h>

namespace {

using Parameters = TrackingManager::Parameters;

constexpr std::string_view DayPrefix = "Day";
// Firebase takes a limited number of event names, so all later days share this one's.
constexpr int MaxEndSesDayNumber = 30;

std::string SessionText(int session) {
    return std::to_string(std::max(1, session));
}

// Works on its own copy of the parameters, so LogEndSessionItemTime can use the same progress list
// again without session and day in it.
Parameters WithSessionAndDay(Parameters parameters, int session, std::string_view day) {
    parameters.emplace_back("session", SessionText(session));
    parameters.emplace_back("day", day.empty() ? "Day1" : day);
    return parameters;
}

} // namespace

void TrackingManager::LogEndSessionItemTime(int session, std::string_view day, std::string roomName,
                                            std::string listItem, int closetLevel,
                                            std::string listSkill, std::string outfitEquip) {
    const std::string dayToken = ClampEndSesDayToken(day);
    const std::string sessionText = SessionText(session);
    const Parameters progress{
        {"room_name", std::move(roomName)},
        {"list_item", std::move(listItem)},
        {"closet_level", std::to_string(std::max(0, closetLevel))},
        {"list_skill", std::move(listSkill)},
        {"outfit_equip", std::move(outfitEquip)},
    };
    DispatchFirebaseAndCounter(TrackingEvents::EndSessionItemTime,
                               WithSessionAndDay(progress, session, dayToken), dayToken,
                               sessionText);
    // The second event has day and session in its name, so it gets the bare progress list. The raw
    // day is passed because the name builder clamps it itself.
    DispatchFirebaseAndCounter(BuildEndSesItemEventName(day, session), progress, dayToken,
                               sessionText);
}

void TrackingManager::LogSessionCounter(std::string_view eventName, int count, int session,
                                        std::string_view day) {
    const Parameters parameters =
        WithSessionAndDay({{"time", std::to_string(std::max(0, count))}}, session, day);
    DispatchTrackedEvent(eventName, parameters);
    // Of the counters sent through here, only this one also goes to the counter log.
    if (eventName == TrackingEvents::OutfitPopupTimes) {
        SafeLogCounter(eventName, parameters);
    }
}

// The amounts are big integers that may not fit a built-in type, so they are sent as text.
void TrackingManager::LogMoney(const engine::BigInteger& currentCoin,
                               const engine::BigInteger& claimDonate, int session,
                               std::string_view day) {
    const Parameters money{{"current_coin", ToTrackingString(currentCoin)},
                           {"claim_donate", ToTrackingString(claimDonate)}};
    DispatchTrackedEvent(TrackingEvents::Money, WithSessionAndDay(money, session, day));
}

// The seconds take the place of the count and end up in the "time" parameter.
void TrackingManager::LogNoTapNoAutoClick(int timeSeconds, int session, std::string_view day) {
    LogSessionCounter(TrackingEvents::NoTapNoAutoClick, timeSeconds, session, day);
}

// Day "Day45" with session 0 ends the name in "_D_Day30_S_1". Only the day has an upper limit; the
// session number does not.
std::string TrackingManager::BuildEndSesItemEventName(std::string_view day, int session) {
    return fmt::format("{}_D_{}_S_{}", TrackingEvents::EndSesItem,
                       ClampEndSesDayToken(SanitizeEventNameToken(day)), SessionText(session));
}

// Accepts the day with or without its prefix, in any letter case: "day12" and "12" both give
// "Day12", "Day45" gives "Day30", and text without a number gives "Day1". Clamping a result again
// does not change it.
std::string TrackingManager::ClampEndSesDayToken(std::string_view dayToken) {
    if (engine::StartsWith(dayToken, DayPrefix, engine::Case::Ignore)) {
        dayToken.remove_prefix(DayPrefix.size());
    }
    const int number = engine::TryParseInt(dayToken).value_or(1);
    return fmt::format("{}{}", DayPrefix, std::clamp(number, 1, MaxEndSesDayNumber));
}
