#pragma once

#include "core/game/DailyRewardManager.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/localization/LocalizationKeys.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// One day of the reward calendar: what it gives, and whether it is today or has been claimed.
class DailyUI final : public engine::Component {
public:
    using DailyRewardType = ::DailyRewardType;

    DailyRewardType _dailyRewardType = DailyRewardType::Coins;
    int _day = 1;
    engine::Ref<engine::Text> _dayTitleText;
    std::string _dayLocalizationKey = LocalizationKeys::UI::DailyRewardDay;
    int _rewardAmount = 1;
    engine::Ref<engine::Text> _amountText;
    // The mark of a claimed day.
    engine::Ref<engine::Object> _mask;
    engine::Ref<engine::Image> _packTitleImage;
    engine::Sprite _packTitleSprite;
    engine::Sprite _todayPackTitleSprite;

    int Day() const { return _day; }
    DailyRewardType RewardType() const { return _dailyRewardType; }
    int RewardAmount() const { return _rewardAmount; }

    void RefreshState(int claimedDays, int todayDay);
    void RefreshDayTitle();
    // Draws the day as today, and claimed.
    void OnClaimDailyReward() { ShowMarks(true, true); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowMarks(bool isClaimed, bool isToday);
};
