/*
 * Keeps a day's card in step with the claim progress and the language. The popup pushes progress
 * in through RefreshState, while the title also follows language changes as long as the card is
 * enabled.
 */
#include "ui/screens/daily/DailyUI.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizedTypography.h"

#include <fmt/format.h>

void DailyUI::RefreshState(int claimedDays, int todayDay) {
    RefreshDayTitle();
    // With two days claimed and today the third, days 1 and 2 are veiled and day 3 gets today's
    // title.
    ShowMarks(_day <= claimedDays, _day == todayDay);
    // Clothes match neither branch, which keeps the outfit name that the layout wrote.
    if (_dailyRewardType == DailyRewardType::Coins) {
        _amountText->SetText(std::to_string(_rewardAmount));
    } else if (_dailyRewardType == DailyRewardType::Tickets) {
        // At least two digits, so 5 reads "05" and 12 stays "12".
        _amountText->SetText(fmt::format("{:02}", _rewardAmount));
    }
}

void DailyUI::RefreshDayTitle() {
    const std::string word = GameLocalization::GetWithFallback(_dayLocalizationKey, "Day");
    _dayTitleText->SetText(fmt::format("{} {}", word, _day));
    LocalizedTypography::Ensure(_dayTitleText->Owner(), LocalizationTextRole::Display);
}

void DailyUI::OnEnabled() {
    GameLocalization::LanguageChanged().Add({this, &DailyUI::RefreshDayTitle});
    // The language may have changed while the card was disabled and not listening.
    RefreshDayTitle();
}

void DailyUI::OnDisabled() {
    GameLocalization::LanguageChanged().Remove({this, &DailyUI::RefreshDayTitle});
}

void DailyUI::ShowMarks(bool isClaimed, bool isToday) {
    _mask->SetActive(isClaimed);
    _packTitleImage->SetSprite(isToday ? _todayPackTitleSprite : _packTitleSprite);
}
