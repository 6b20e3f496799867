#include "playtest/bot/Diary.h"

#include "core/game/DailyRewardManager.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "desktop/Journal.h"
#include "engine/time/Time.h"
#include "engine/values/Text.h"
#include "foundation/ui/UIManager.h"
#include "playtest/bot/Shopping.h"
#include "story/data/StoryPriorityOrder.h"
#include "story/quests/QuestConfigLoader.h"
#include "story/quests/QuestRewardGranter.h"
#include "story/scheduler/StoryManager.h"
#include "ui/screens/daily/DailyRewardPopup.h"
#include "ui/screens/daily/DailyUI.h"

#include <fmt/core.h>

#include <numeric>

using ZORTool::StaticVariables;

namespace playtest {

namespace {

constexpr double SampleSeconds = 60.0;
constexpr double ShortestWaitSeconds = 5.0;
constexpr int HouseCount = static_cast<int>(StaticVariables::LastHouseType) + 1;
// The calendar's own figure, as its slot shows it; none for a day of tickets or an outfit.
std::optional<double> CalendarCoins(int day) {
    const auto* calendar = UIManager::FindPopup<DailyRewardPopup>(PopupId::DailyRewardPopup);
    if (!calendar) {
        return std::nullopt;
    }
    for (const auto& slot : calendar->_dailySlots) {
        if (slot->Day() == day && slot->RewardType() == DailyRewardType::Coins) {
            return slot->RewardAmount();
        }
    }
    return std::nullopt;
}

// "177 windfalls, worth 6.1 minutes of income in the median, from 1.2 to 14"
std::string WindfallSummary(std::vector<Diary::Windfall> windfalls) {
    if (windfalls.empty()) {
        return "no windfalls";
    }
    std::ranges::sort(windfalls, {}, &Diary::Windfall::Minutes);
    return fmt::format("{} windfalls, worth {:.1f} minutes of income in the median, from {:.1f} "
                       "to {:.0f}",
                       windfalls.size(), windfalls[windfalls.size() / 2].Minutes(),
                       windfalls.front().Minutes(), windfalls.back().Minutes());
}

std::optional<double> QuestCoins(const UserQuestState& quest) {
    const auto reward =
        QuestRewardGranter::TryResolveRewardAmount(QuestConfigLoader::GetById(quest.id), &quest);
    if (!reward || reward->isTicket) {
        return std::nullopt;
    }
    return reward->amount.ToDouble();
}

} // namespace

void Diary::Observe() {
    const double before = std::exchange(_now, engine::Time::Foreground());
    if (!UIManager::FindPopup(PopupId::GamePlayUI)) {
        return;
    }
    if (!StoryManager::IsStoryPresenting()) {
        _secondsWaiting += _now - before;
    }
    if (firstClaimAt && (DataManager::CanBuyItemRoom() || DataManager::CanBuyAnySkill())) {
        EndWait();
    }
    ObserveProgress();
    ObserveOffers();
    ObserveWindfalls();
    if (samples.empty() || _now >= samples.back().at + SampleSeconds) {
        TakeSample();
    }
}

bool Diary::IsGameComplete() const {
    return std::ssize(housesEndedAt) == HouseCount;
}

std::vector<double> Diary::HouseSeconds() const {
    std::vector<double> seconds;
    std::adjacent_difference(housesEndedAt.begin(), housesEndedAt.end(),
                             std::back_inserter(seconds));
    return seconds;
}

Diary::Wait Diary::LongestWaitBefore(double moment) const {
    Wait longest;
    for (const Wait& wait : waits) {
        if (wait.endedAt - wait.seconds < moment && wait.seconds > longest.seconds) {
            longest = wait;
        }
    }
    return longest;
}

std::string Diary::Summary() const {
    constexpr double Hour = 3600.0;
    std::vector<std::string> ends;
    std::ranges::transform(housesEndedAt, std::back_inserter(ends), PlayTimeText);
    const Wait wait = LongestWaitBefore(Hour);
    return fmt::format("first claim {}, first purchase {}; houses end at {}; the first hour's "
                       "longest wait {:.0f} s, until {}; {} chapters, {} quests, rank {}, "
                       "{} ad breaks; {}",
                       PlayTimeText(firstClaimAt.value_or(0)),
                       PlayTimeText(firstPurchaseAt.value_or(0)), engine::Join(ends, " "),
                       wait.seconds, PlayTimeText(wait.endedAt), chaptersAt.size(), questsAt.size(),
                       ranksAt.size(), adBreaks, WindfallSummary(windfalls));
}

std::string Diary::WindfallTable() const {
    std::string table = "what,at,coins,income per second,minutes\n";
    for (const Windfall& windfall : windfalls) {
        table +=
            fmt::format("{},{},{:.0f},{:.4g},{:.1f}\n", windfall.what, PlayTimeText(windfall.at),
                        windfall.coins, windfall.incomePerSecond, windfall.Minutes());
    }
    return table;
}

void Diary::ObserveProgress() {
    if (!firstClaimAt && StaticVariables::FirstClaimDonate()) {
        firstClaimAt = _now;
        NoteProgress();
    }
    const int levelsOwned = LevelsOwned();
    if (std::exchange(_levelsOwned, levelsOwned).value_or(levelsOwned) != levelsOwned) {
        firstPurchaseAt = firstPurchaseAt.value_or(_now);
        NoteProgress();
    }
    const auto& quests = StaticVariables::GetQuestStates();
    if (CountUpTo(questsAt,
                  std::ranges::count(quests, QuestState::Claim, &UserQuestState::state))) {
        NoteProgress();
    }
    const HouseType house = StaticVariables::HouseTypeCurrent();
    const bool isAtTheEnd = house == StaticVariables::LastHouseType && IsHouseComplete();
    CountUpTo(housesEndedAt, isAtTheEnd ? HouseCount : static_cast<int>(house));
    const auto chapters = StoryPriorityOrder::Ids();
    if (chaptersAt.size() < chapters.size() &&
        StaticVariables::HasSeenStory(chapters[chaptersAt.size()])) {
        chaptersAt.push_back(_now);
    }
    CountUpTo(ranksAt, StaticVariables::IndexCurrentRankFollower());
}

void Diary::ObserveOffers() {
    const int ticketsBefore = std::exchange(_tickets, StaticVariables::Ticket());
    hasTakenAnOffer |= _tickets < ticketsBefore;

    const bool wasInAdBreak =
        std::exchange(_isInAdBreak, UIManager::IsPopupShowing(PopupId::AdBreakPopup));
    adBreaks += _isInAdBreak && !wasInAdBreak ? 1 : 0;
}

void Diary::ObserveWindfalls() {
    const double income = DataManager::GetPassGPSClean().ToDouble();
    const int daysClaimed = DailyRewardManager::ClaimedDays();
    while (_calendarDaysClaimed < daysClaimed) {
        const int day = ++_calendarDaysClaimed;
        if (const auto coins = CalendarCoins(day)) {
            windfalls.push_back({fmt::format("day {}", day), _now, *coins, income});
        }
    }
    for (const UserQuestState& quest : StaticVariables::GetQuestStates()) {
        if (quest.state != QuestState::Claim || !_questsClaimed.insert(quest.id).second) {
            continue;
        }
        if (const auto coins = QuestCoins(quest)) {
            windfalls.push_back({fmt::format("quest {}", quest.id), _now, *coins, income});
        }
    }
}

void Diary::TakeSample() {
    samples.push_back(
        {_now, DataManager::GetPassGPSClean().ToDouble(), StaticVariables::Follower().ToDouble()});
    hasTakenAnOffer = hasTakenAnOffer || !desktop::Journal::Calls({}, "rewarded.show").empty();
}

void Diary::NoteProgress() {
    _lastProgressAt = _now;
    EndWait();
}

void Diary::EndWait() {
    if (const double seconds = std::exchange(_secondsWaiting, 0.0);
        seconds >= ShortestWaitSeconds) {
        waits.push_back({_now, seconds});
    }
}

bool Diary::CountUpTo(std::vector<double>& moments, std::ptrdiff_t count) const {
    if (count <= std::ssize(moments)) {
        return false;
    }
    moments.resize(count, _now);
    return true;
}

std::string PlayTimeText(double seconds) {
    const auto whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace playtest
