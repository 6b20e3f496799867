/*
 * Keeps the figures of a run by comparing the game's state with what was last seen. Observe sets
 * _now and then notes progress, offers, windfalls and a spaced sample, while WatchFrame feeds the
 * wait clock on its own with what the main screen shows. Changes are found by looking, so a
 * recorded moment is that of the look that first saw the change. Summary, WindfallTable and
 * HouseSeconds turn the records into text and durations.
 */
#include "playtest/bot/Diary.h"

#include "core/game/DailyRewardManager.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "desktop/Journal.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "engine/values/Text.h"
#include "foundation/ui/UIManager.h"
#include "playtest/Sight.h"
#include "playtest/bot/Shopping.h"
#include "services/ads/AdsManager.h"
#include "story/data/StoryPriorityOrder.h"
#include "story/quests/QuestConfigLoader.h"
#include "story/quests/QuestRewardGranter.h"
#include "story/scheduler/StoryManager.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/daily/DailyRewardPopup.h"
#include "ui/screens/daily/DailyUI.h"

#include <fmt/core.h>

#include <numeric>

using ZORTool::StaticVariables;

namespace playtest {

namespace {

constexpr double SampleSeconds = 60.0;
// Only the first hour's waits are judged.
constexpr double WatchedSeconds = 60 * 60.0;
// House types count from 0, so the number of houses is the last value plus one.
constexpr int HouseCount = static_cast<int>(StaticVariables::LastHouseType) + 1;
// The calendar's own figure, as its slot shows it; none for a day of tickets or an outfit.
std::optional<double> CalendarCoins(int day) {
    // The figure is read from the popup's slots, so it needs a popup that can be found, and gives
    // nothing otherwise.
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
    // Sorting puts the least and the greatest at the ends and the median in the middle, and the
    // parameter is a copy, so the diary keeps its order of time. An even number takes the upper of
    // the two middle ones: of 4 windfalls, the third.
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

// Compares addresses, so it means this very object; IsCalled accepts any pressable object with the
// name.
bool IsPressable(const engine::Object& object, const std::vector<engine::Pressable>& pressables) {
    return std::ranges::any_of(pressables, [&](const engine::Pressable& pressable) {
        return pressable.object.Get() == &object;
    });
}

bool IsCalled(std::string_view name, const std::vector<engine::Pressable>& pressables) {
    return std::ranges::any_of(pressables, [&](const engine::Pressable& pressable) {
        return pressable.object->Name() == name;
    });
}

// A marker that is on screen, on a button that can be pressed.
bool IsLit(const engine::Ref<engine::Image>& marker,
           const std::vector<engine::Pressable>& pressables) {
    if (!marker || !VisibleBounds(*marker)) {
        return false;
    }
    // The marker may sit at any depth under its button, so the walk goes up to the root. It begins
    // at the parent: a marker that is itself pressable does not count.
    for (const engine::Object* above = marker->Owner().Parent(); above; above = above->Parent()) {
        if (IsPressable(*above, pressables)) {
            return true;
        }
    }
    return false;
}

bool AreDonationsWorthClaiming() {
    // Before the first claim the answer is yes without planning any purchases; AreDonationsNeeded
    // makes two whole plans.
    return !StaticVariables::FirstClaimDonate() || AreDonationsNeeded();
}

bool IsAutoClickFree() {
    return StaticVariables::IsUpgradeTutorial2() &&
           StaticVariables::AutoClickIntroActivateCount() == 0;
}

// What the main screen offers besides the idol, as it shows it: a lit marker, the donations while
// they are the first claim or bring a purchase within reach, a gift, a duel or the free
// auto-tapper. The double coins and the store are always there, and are not counted.
bool IsAnythingToDo() {
    const GamePlayUI* screen = GamePlayUI::Find();
    if (!screen || !screen->IsReady()) {
        return false;
    }
    // Gathered once, so that every test below judges the same list.
    const std::vector<engine::Pressable> pressables = engine::Pointers::Pressables();
    const bool isClaimWorthIt = AreDonationsWorthClaiming();
    const bool isAutoClickFree = IsAutoClickFree();
    const auto isLit = [&](const engine::Ref<engine::Image>& marker) {
        return IsLit(marker, pressables);
    };
    // The donation button is tested for null before its owner is read. Being pressable is not
    // enough for it or for the auto-tapper: each also needs its own condition, or a button that is
    // of no use yet would end a wait.
    return (isClaimWorthIt && screen->btnClaimDonate &&
            IsPressable(screen->btnClaimDonate->Owner(), pressables)) ||
           std::ranges::any_of(std::array{screen->dotRedHouse, screen->dotRedSkill,
                                          screen->dotRedCloset, screen->dotNewHouse,
                                          screen->dotRedTask},
                               isLit) ||
           IsCalled("Gift", pressables) || IsCalled("Duel", pressables) ||
           (isAutoClickFree && IsCalled("AutoClick", pressables));
}

// Those over the main screen, but the tutorial's card, which stands beside it, and the ad break,
// which stops the clock.
std::vector<PopupId> PopupsOverTheMainScreen() {
    std::vector<PopupId> popups;
    for (const PopupId id : engine::EnumValues<PopupId>) {
        if (id != PopupId::GamePlayUI && id != PopupId::TutorialPopup &&
            id != PopupId::AdBreakPopup && UIManager::IsPopupShowing(id)) {
            popups.push_back(id);
        }
    }
    return popups;
}

// The main screen comes after the first chapter, when there is one.
bool IsMainScreenFirstShown() {
    const GamePlayUI* screen = GamePlayUI::Find();
    return screen && screen->IsReady() && !StoryManager::IsStoryPresenting();
}

} // namespace

void Diary::Observe() {
    // Set before anything else, as all the notes below are stamped with it, and set even while
    // there is no main screen to look at, so that Now() keeps up.
    _now = engine::Time::Foreground();
    if (!UIManager::FindPopup(PopupId::GamePlayUI)) {
        return;
    }
    ObserveProgress();
    ObserveOffers();
    ObserveWindfalls();
    // The first look takes a sample, and the next comes with the first look at least 60 s later.
    // Looks at 0, 59, 61 and 130 s give samples at 0, 61 and 130, so the spacing is uneven and
    // each sample carries its time.
    if (samples.empty() || _now >= samples.back().at + SampleSeconds) {
        TakeSample();
    }
}

Diary::Diary() : _waitClock(WatchedSeconds) {}

void Diary::WatchFrame() {
    // Reads the time itself, since _now is only as fresh as the last Observe and frames pass in
    // between.
    const double now = engine::Time::Foreground();
    // Must come before LookForWaiting, which reports a pause for as long as openingEndedAt is
    // empty.
    if (!openingEndedAt && IsMainScreenFirstShown()) {
        openingEndedAt = now;
    }
    // Past the first hour the clock only ends the wait that is still running.
    _waitClock.Watch(now, now > WatchedSeconds ? WaitClock::Sight{} : LookForWaiting());
}

// Until the first chapter has been read, the clock stands still.
WaitClock::Sight Diary::LookForWaiting() const {
    const bool isPaused = !openingEndedAt || StoryManager::IsStoryPresenting() ||
                          AdsManager::IsAnyFullScreenAdShowing() ||
                          UIManager::IsPopupShowing(PopupId::AdBreakPopup);
    return {.isPaused = isPaused,
            .isAnythingToDo = !isPaused && IsAnythingToDo(),
            .popups = PopupsOverTheMainScreen(),
            .areDonationsWorthClaiming = AreDonationsWorthClaiming(),
            .isAutoClickFree = IsAutoClickFree()};
}

bool Diary::IsGameComplete() const {
    // ObserveProgress fills in the last entry only when the last house is complete, so reaching
    // that house is not enough.
    return std::ssize(housesEndedAt) == HouseCount;
}

std::vector<double> Diary::HouseSeconds() const {
    std::vector<double> seconds;
    // The first element is copied as it is, which makes the first house run from 0: ends at 600,
    // 1500 and 3300 s give 600, 900 and 1800.
    std::adjacent_difference(housesEndedAt.begin(), housesEndedAt.end(),
                             std::back_inserter(seconds));
    return seconds;
}

Diary::Wait Diary::LongestWaitBetween(double from, double to) const {
    Wait longest;
    for (const Wait& wait : _waitClock.Waits()) {
        // A wait belongs to the stretch in which it began and counts in full even if it runs past
        // the end. The strict comparison keeps the earliest of equal waits; with no match the
        // result is a default Wait.
        if (wait.beganAt >= from && wait.beganAt < to && wait.seconds > longest.seconds) {
            longest = wait;
        }
    }
    return longest;
}

std::string Diary::Summary() const {
    constexpr double TenMinutes = 600.0;
    constexpr double Hour = 3600.0;
    std::vector<std::string> ends;
    std::ranges::transform(housesEndedAt, std::back_inserter(ends), PlayTimeText);
    // A moment that never came reads as 0 and is printed as 0:00:00.
    const double opening = openingEndedAt.value_or(0);
    const double claim = firstClaimAt.value_or(0);
    const Wait early = LongestWaitBetween(claim, TenMinutes);
    const Wait wait = LongestWaitBetween(0, Hour);
    return fmt::format("first chapter read {}, first claim {} ({:.0f} s after), first purchase {}; "
                       "houses end at {}; longest wait after the first claim in the first ten "
                       "minutes {:.0f} s, from {} until {}, and in the first hour {:.0f} s, from "
                       "{} until {}; {} chapters, {} quests, rank {}, {} ad breaks; {}",
                       PlayTimeText(opening), PlayTimeText(claim), claim - opening,
                       PlayTimeText(firstPurchaseAt.value_or(0)), engine::Join(ends, " "),
                       early.seconds, PlayTimeText(early.beganAt), PlayTimeText(early.endedAt),
                       wait.seconds, PlayTimeText(wait.beganAt), PlayTimeText(wait.endedAt),
                       chaptersAt.size(), questsAt.size(), ranksAt.size(), adBreaks,
                       WindfallSummary(windfalls));
}

std::string Diary::WindfallTable() const {
    std::string table = "what,at,coins,income per second,minutes\n";
    for (const Windfall& windfall : windfalls) {
        // Names such as "day 3" and "quest 12" hold no comma, so the fields go in without quotes.
        // A new kind of windfall has to keep to that.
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
    // On the first look the old value is empty and value_or makes both sides equal, so the levels
    // that a save begins with are not taken for a purchase. Later, 12 becoming 13 is one.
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
    // The house's number is also the count of houses left behind: in house 3, houses 0, 1 and 2
    // have ended. The last house has no move after it, so its completion supplies the final count.
    const bool isAtTheEnd = house == StaticVariables::LastHouseType && IsHouseComplete();
    CountUpTo(housesEndedAt, isAtTheEnd ? HouseCount : static_cast<int>(house));
    const auto chapters = StoryPriorityOrder::Ids();
    // Takes one chapter a look at most, in priority order. A chapter seen ahead of its turn is
    // noted only after those before it, and the size test keeps the index in range once all are
    // noted.
    if (chaptersAt.size() < chapters.size() &&
        StaticVariables::HasSeenStory(chapters[chaptersAt.size()])) {
        chaptersAt.push_back(_now);
    }
    CountUpTo(ranksAt, StaticVariables::IndexCurrentRankFollower());
}

void Diary::ObserveOffers() {
    // A falling number of tickets means that one was spent on an offer. The count starts from 0,
    // so the balance at the first look reads as a gain.
    const int ticketsBefore = std::exchange(_tickets, StaticVariables::Ticket());
    hasTakenAnOffer |= _tickets < ticketsBefore;

    const bool wasInAdBreak =
        std::exchange(_isInAdBreak, UIManager::IsPopupShowing(PopupId::AdBreakPopup));
    // Counts only the change from hidden to showing, so a break that lasts over many looks adds
    // one.
    adBreaks += _isInAdBreak && !wasInAdBreak ? 1 : 0;
}

void Diary::ObserveWindfalls() {
    const double income = DataManager::GetPassGPSClean().ToDouble();
    const int daysClaimed = DailyRewardManager::ClaimedDays();
    // Catches up day by day if several were claimed since the last look. A day without a coin
    // figure is counted too, and is not looked up again.
    while (_calendarDaysClaimed < daysClaimed) {
        const int day = ++_calendarDaysClaimed;
        if (const auto coins = CalendarCoins(day)) {
            windfalls.push_back({fmt::format("day {}", day), _now, *coins, income, true});
        }
    }
    for (const UserQuestState& quest : StaticVariables::GetQuestStates()) {
        // The state is tested before the insert. The other way round, a quest still under way
        // would enter the set, and its claim would later be passed over as already seen.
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
    // The journal is searched only along with a sample, and no more once the flag is true, so the
    // flag may turn true some time after the call itself.
    hasTakenAnOffer = hasTakenAnOffer || !desktop::Journal::Calls({}, "rewarded.show").empty();
}

void Diary::NoteProgress() {
    _lastProgressAt = _now;
}

bool Diary::CountUpTo(std::vector<double>& moments, std::ptrdiff_t count) const {
    // The record never shrinks: a count that falls back is ignored. When it jumps from 2 to 4,
    // resize leaves the first two moments alone and gives both new ones the present time.
    if (count <= std::ssize(moments)) {
        return false;
    }
    moments.resize(count, _now);
    return true;
}

std::string PlayTimeText(double seconds) {
    // Fractions are dropped, not rounded: 3909.8 becomes 3909, which is 1 hour, 65 % 60 = 5
    // minutes and 9 seconds.
    const auto whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace playtest
