/*
 * Tracks the login reward through two values in the user save, the count of claimed days and the
 * date of the last claim. The queries build on one another up to CanClaim. TryClaim checks it
 * again, grants the reward, records the day, flushes the save and only then tells tracking and
 * listeners.
 */
#include "core/game/DailyRewardManager.h"

#include "data/save/StaticVariables.h"
#include "engine/time/WallClock.h"
#include "foundation/events/EventDispatcher.h"
#include "services/tracking/TrackingManager.h"

#include <algorithm>
#include <limits>

using engine::DateTime;
using engine::WallClock;

namespace {

// Stops at the largest int instead of overflowing, and reads a negative count as zero. The amount
// must not be negative, which TryClaim has checked.
int AddTickets(int count, int amount) {
    const int held = std::max(count, 0);
    return held + std::min(amount, std::numeric_limits<int>::max() - held);
}

} // namespace

int DailyRewardManager::ClaimedDays() {
    return std::clamp(StaticVariables::UserData().dailyRewardClaimedDays, 0, RewardDayCount);
}

bool DailyRewardManager::HasClaimedToday() {
    // A saved date that doesn't parse counts as no claim yet.
    const auto lastClaim = DateTime::TryParseExact(
        StaticVariables::UserData().dailyRewardLastClaimDate, ClaimDateFormat);
    return lastClaim && WallClock::Now().Date() <= *lastClaim;
}

bool DailyRewardManager::IsRewardDue() {
    return ClaimedDays() < RewardDayCount && !HasClaimedToday();
}

bool DailyRewardManager::CanClaim() {
    return IsRewardDue() && StaticVariables::IsUpgradeTutorial2();
}

int DailyRewardManager::TodayDay() {
    // With 3 days claimed this gives 4 while the next is due. Once that is claimed the count
    // itself is 4, so the answer stays the same for the rest of the day.
    return IsRewardDue() ? ClaimedDays() + 1 : ClaimedDays();
}

bool DailyRewardManager::TryClaim(int day, DailyRewardType rewardType, int rewardAmount,
                                  const engine::Callback<int>& claimClothesReward) {
    if (!CanClaim() || rewardAmount < 0 || day != ClaimedDays() + 1) {
        return false;
    }

    // Straight into the document, so that the reward and the claimed day are saved together.
    ZORTool::UserData& save = StaticVariables::UserData();
    // Read before the grant, because the coin event below carries the old balance, whereas the
    // ticket event carries the new count.
    const engine::BigInteger coinsBefore = StaticVariables::Coin();
    switch (rewardType) {
    case DailyRewardType::Coins:
        save.coin = (coinsBefore + rewardAmount).ToString();
        break;
    case DailyRewardType::Tickets:
        save.ticket = AddTickets(save.ticket, rewardAmount);
        break;
    case DailyRewardType::Clothes:
        claimClothesReward(day);
        break;
    default:
        return false;
    }
    save.dailyRewardClaimedDays = day;
    save.dailyRewardLastClaimDate = WallClock::Now().ToString(ClaimDateFormat);
    StaticVariables::SaveData(/*saveImmediately=*/true);

    TrackingManager::LogGameplayClaimDailyLogin(day);
    if (rewardType == DailyRewardType::Tickets) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeTicket, save.ticket);
    } else if (rewardType == DailyRewardType::Coins) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeCoin, coinsBefore);
    }
    return true;
}
