#pragma once

#include "engine/scene/Delegate.h"

enum class DailyRewardType { Coins, Tickets, Clothes };

// The rules of the seven-day login reward: one claim a calendar day, in order, and a missed day
// costs nothing. What each day gives is the calendar's business.
class DailyRewardManager final {
public:
    static constexpr int RewardDayCount = 7;
    static constexpr char ClaimDateFormat[] = "yyyy-MM-dd";

    DailyRewardManager() = delete;

    static int ClaimedDays();
    // Also while the last claim lies in the future, so that turning the clock back gains nothing.
    static bool HasClaimedToday();
    static bool IsRewardDue();
    // Due, and the player is past the upgrade tutorial.
    static bool CanClaim();
    // The day, from 1, that today stands for in the calendar.
    static int TodayDay();

    // Grants the reward and flushes the save; an outfit is granted by the callback, which gets the
    // day. False, with nothing changed, unless it is the next day's turn.
    static bool TryClaim(int day, DailyRewardType rewardType, int rewardAmount,
                         const engine::Callback<int>& claimClothesReward = {});
};
