/*
 * Keeps the state of each gift: when its effect and cooldown end, its video progress and the
 * seconds left of a consumable effect. All of it goes through GetGiftData, which finds or creates
 * the record for a type. The file also counts the days on which the game was played, and the play
 * time of the first day.
 */
#include "data/save/StaticVariables.h"

#include "data/save/SavedRecords.h"
#include "engine/time/WallClock.h"

using engine::DateTime;

namespace ZORTool {

// Adds a missing record, so even the getters built on it can lengthen giftData. Take care when
// calling them while looping over that list.
UserDataGift& StaticVariables::GetGiftData(GiftType type) {
    return FindOrAddRecord(UserData().giftData, &UserDataGift::Type, {.Type = type});
}

DateTime StaticVariables::GetGiftEffectEnd(GiftType type) {
    return ParseGiftTime(GetGiftData(type).effectEndTime);
}

void StaticVariables::SetGiftEffectEnd(GiftType type, DateTime time) {
    Store(GetGiftData(type).effectEndTime, time.ToBinaryText());
}

DateTime StaticVariables::GetGiftCooldownEnd(GiftType type) {
    return ParseGiftTime(GetGiftData(type).cooldownEndTime);
}

void StaticVariables::SetGiftCooldownEnd(GiftType type, DateTime time) {
    Store(GetGiftData(type).cooldownEndTime, time.ToBinaryText());
}

DateTime StaticVariables::ParseGiftTime(std::string_view rawTime) {
    return ReadInstant(rawTime);
}

void StaticVariables::SetGiftRvProgress(GiftType type, int progress) {
    Store(GetGiftData(type).rewardedVideoProgress, std::max(progress, 0));
}

// No value means that a remainder was never set, while 0 means that it has run out.
std::optional<float> StaticVariables::TryGetGiftConsumableRemainingSeconds(GiftType type) {
    const UserDataGift& gift = GetGiftData(type);
    if (!gift.hasConsumableEffectRemaining) {
        return std::nullopt;
    }
    return std::max(0.0f, gift.consumableEffectRemainingSeconds);
}

void StaticVariables::SetGiftConsumableRemainingSeconds(GiftType type, float remainingSeconds,
                                                        bool saveImmediately) {
    UserDataGift& gift = GetGiftData(type);
    gift.hasConsumableEffectRemaining = true;
    // With 0.0f as the first argument, std::max turns NaN into 0 as well as negative values.
    gift.consumableEffectRemainingSeconds = std::max(0.0f, remainingSeconds);
    SaveData(saveImmediately);
}

bool StaticVariables::IsNoAdsGiftActive() {
    return TryGetGiftConsumableRemainingSeconds(GiftType::NoAds).value_or(0) > 0;
}

// Counts distinct dates, not consecutive days: play on the 1st, 2nd and 5th gives 3. A second call
// on the same date leaves the count as it is, and a stored count below 1 is treated as 1 before
// the next day is added.
int StaticVariables::RefreshGiftPlayDay() {
    ZORTool::UserData& data = UserData();
    const std::string today = engine::WallClock::Now().ToString("yyyy-MM-dd");
    if (data.giftLastPlayDate.empty()) {
        if (data.giftFirstPlayDate.empty()) {
            data.giftFirstPlayDate = today;
        }
        data.giftPlayDayCount = 1;
    } else if (data.giftLastPlayDate != today) {
        data.giftPlayDayCount = std::max(data.giftPlayDayCount, 1) + 1;
    }
    // The new date is stored last because the branches above compare against the previous one.
    Change(data.giftLastPlayDate, today);
    return std::max(data.giftPlayDayCount, 1);
}

// Time counts only while the day count is at most 1. The sum is changed in memory without a
// SaveData call, so frequent calls cost no write and the seconds reach storage with a later save.
void StaticVariables::AddGiftDay1PlaySeconds(float deltaSeconds) {
    if (deltaSeconds > 0 && GetGiftPlayDayCount() <= 1) {
        UserData().giftDay1PlaySeconds = GetGiftDay1PlaySeconds() + deltaSeconds;
    }
}

} // namespace ZORTool
