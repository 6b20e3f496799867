/*
 * Judges a finished bot run against the balance targets and turns each miss into a sentence.
 * MissedTargets hands one list through the Check functions that suit the temperament, and each
 * appends to it, so an empty list means that no target was missed. Timings come from the diary,
 * but chapters, quests, ranks, outfits and claimed calendar days are read from the game's static
 * state. Both public functions must therefore run in the process that played, while that run's
 * save is still loaded.
 */
#include "playtest/bot/Targets.h"

#include "core/closet/ClosetDataSO.h"
#include "core/closet/ClosetService.h"
#include "core/game/DailyRewardManager.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/values/Text.h"
#include "playtest/bot/Diary.h"
#include "story/data/StoryPriorityOrder.h"
#include "story/quests/QuestConfigLoader.h"
#include "story/quests/QuestRewardGranter.h"
#include "story/quests/QuestRules.h"

#include <fmt/core.h>

using ZORTool::StaticVariables;

namespace playtest {

namespace {

// Times are in seconds, except for the windfall limits, which are in minutes of income.
constexpr double Minute = 60.0;
constexpr double Hour = 60.0 * Minute;

// Both ends belong to the span, so a value of exactly `most` passes. A `least` of 0 still rejects
// a negative difference, as when a purchase came before the first claim.
struct Span {
    double least = 0.0;
    double most = 0.0;
};

constexpr Span ClaimToFirstPurchase{0.0, Minute};
constexpr Span FirstHourWait{0.0, 2 * Minute};
constexpr double TenMinutes = 10 * Minute;
constexpr Span PersonChapterToFirstClaim{0.0, 90.0};
constexpr Span PersonFirstMinutesWait{0.0, 45.0};
constexpr Span EagerFirstHouse{15 * Minute, 30 * Minute};
constexpr Span EagerWholeGame{8 * Hour, 15 * Hour};
constexpr Span PersonFirstHouse{20 * Minute, 40 * Minute};
constexpr Span PersonWholeGame{0.0, 30 * Hour};
// A calendar day's or a quest's coins, in minutes of the person's income when he takes them: enough
// to help, too little to drown what he earns.
constexpr Span WindfallMinutes{5.0, 15.0};
// Of 8 windfalls, 6 must lie in the span; 5 are too few.
constexpr double ShareOfWindfallsInSpan = 0.75;
constexpr double LargestWindfallMinutes = 60.0;
// A quest pays seconds of the income at its start, and whoever can do it at once is paid them in
// full: more than this would drown the income of a player who comes to it sooner than the bot.
constexpr double LargestQuestRewardSeconds = 15 * Minute;

// Picks the quests that MissingContent forgives the frugal player. A money gift counts as an offer
// unless it is the small pack, so the quest for that one is still demanded of him.
bool NeedsAnOffer(const QuestConfigEntry& quest) {
    using enum QuestConditionType;
    if (quest.Type() == ClaimGiftMoney) {
        return QuestRules::TryParseGift(quest.param1) != GiftType::SmallMoneyPack;
    }
    return quest.Type() == ActivateX2Boost || quest.Type() == ActivateAutoClick ||
           quest.Type() == ClaimGiftBuff;
}

// Adds nothing when the time fits. The text in `what` becomes the subject of "took", so it must
// read as a noun phrase.
void CheckSpan(std::vector<std::string>& missed, std::string_view what, double seconds, Span span) {
    if (seconds < span.least || seconds > span.most) {
        missed.push_back(fmt::format("{} took {}, not {} to {}", what, PlayTimeText(seconds),
                                     PlayTimeText(span.least), PlayTimeText(span.most)));
    }
}

// The diary must hold a first claim and a first purchase, since value() has nothing to return for
// a moment that never came.
void CheckOpening(std::vector<std::string>& missed, const Diary& diary) {
    CheckSpan(missed, "from the first claim, the first purchase",
              diary.firstPurchaseAt.value() - diary.firstClaimAt.value(), ClaimToFirstPurchase);
    // Only the longest wait is judged, so an hour with several long waits still gives one
    // sentence.
    const Diary::Wait wait = diary.LongestWaitBetween(0.0, Hour);
    CheckSpan(missed, "the wait that ended at " + PlayTimeText(wait.endedAt), wait.seconds,
              FirstHourWait);
}

// A person meets the first claim soon after the first chapter, and then something new to do every
// little while.
void CheckPersonsOpening(std::vector<std::string>& missed, const Diary& diary) {
    CheckSpan(missed, "from the first chapter, the first claim",
              diary.firstClaimAt.value() - diary.openingEndedAt.value(), PersonChapterToFirstClaim);
    const Diary::Wait wait = diary.LongestWaitBetween(diary.firstClaimAt.value(), TenMinutes);
    CheckSpan(missed, "the wait that ended at " + PlayTimeText(wait.endedAt), wait.seconds,
              PersonFirstMinutesWait);
}

// Both times count from the start of the game, not from the house before. The diary needs at least
// one ended house, because front() and back() are undefined on an empty list.
void CheckHouses(std::vector<std::string>& missed, const Diary& diary, Span firstHouse,
                 Span wholeGame) {
    CheckSpan(missed, "reaching the second house", diary.housesEndedAt.front(), firstHouse);
    CheckSpan(missed, "completing the last house", diary.housesEndedAt.back(), wholeGame);
}

void CheckHousesRise(std::vector<std::string>& missed, const Diary& diary) {
    const std::vector<double> seconds = diary.HouseSeconds();
    // Starts at the second house, as each is compared with the one before; with fewer than two
    // houses there is nothing to check. Equal lengths are a miss too: 1200, 1500 and 1500 seconds
    // give one sentence, about house 3.
    for (std::size_t house = 1; house < seconds.size(); ++house) {
        if (seconds[house] <= seconds[house - 1]) {
            missed.push_back(
                fmt::format("house {} took {}, no longer than the {} of the one before", house + 1,
                            PlayTimeText(seconds[house]), PlayTimeText(seconds[house - 1])));
        }
    }
}

void CheckWindfalls(std::vector<std::string>& missed, const Diary& diary) {
    const auto isInSpan = [](const Diary::Windfall& windfall) {
        return windfall.Minutes() >= WindfallMinutes.least &&
               windfall.Minutes() <= WindfallMinutes.most;
    };
    const auto inSpan = std::ranges::count_if(diary.windfalls, isInSpan);
    // With 10 windfalls the bar is 7.5, so 7 in the span fail and 8 pass. With none, 0 is not
    // below 0 and nothing is reported.
    if (inSpan < ShareOfWindfallsInSpan * static_cast<double>(diary.windfalls.size())) {
        missed.push_back(fmt::format("only {} of {} windfalls were worth {:.0f} to {:.0f} minutes "
                                     "of income",
                                     inSpan, diary.windfalls.size(), WindfallMinutes.least,
                                     WindfallMinutes.most));
    }
    // The share above lets a quarter of the windfalls stray, so each is also held to a ceiling of
    // its own.
    for (const Diary::Windfall& windfall : diary.windfalls) {
        if (windfall.Minutes() > LargestWindfallMinutes) {
            missed.push_back(fmt::format("{} at {} paid {:.0f} minutes of income", windfall.what,
                                         PlayTimeText(windfall.at), windfall.Minutes()));
        }
    }
    // This reads the quest table rather than the diary, so a quest that the bot never finished is
    // checked as well.
    for (const QuestConfigEntry& quest : QuestConfigLoader::GetNormalAll()) {
        // Ticket rewards are left out because their number is not seconds of income, and so is a
        // number that does not parse. A reward of 900 seconds passes and 901 does not.
        const auto seconds = QuestRewardGranter::TryParseDecimal(quest.rewardNum);
        if (!QuestRewardGranter::IsTicketReward(quest) && seconds &&
            seconds->ToDouble() > LargestQuestRewardSeconds) {
            missed.push_back(fmt::format("quest {} pays {} seconds of the income at its start",
                                         quest.id, quest.rewardNum));
        }
    }
}

// The calendar's coins, for a player who plays little: sized for the person, they would pay him
// many hours of his income at once. He comes every day of his week, so he takes every day's reward.
void CheckCalendar(std::vector<std::string>& missed, const Diary& diary) {
    if (DailyRewardManager::ClaimedDays() < DailyRewardManager::RewardDayCount) {
        missed.push_back(fmt::format("only {} of the calendar's {} days were claimed",
                                     DailyRewardManager::ClaimedDays(),
                                     DailyRewardManager::RewardDayCount));
    }
    for (const Diary::Windfall& windfall : diary.windfalls) {
        // Other windfalls are not judged for this player, nor is the share within the span.
        if (windfall.isCalendarDay && windfall.Minutes() > LargestWindfallMinutes) {
            missed.push_back(fmt::format("{} at {} paid {:.0f} minutes of income", windfall.what,
                                         PlayTimeText(windfall.at), windfall.Minutes()));
        }
    }
}

} // namespace

std::vector<std::string> MissingContent(Temperament temperament) {
    std::vector<std::string> missing;
    for (const std::string_view id : StoryPriorityOrder::Ids()) {
        if (!StaticVariables::HasSeenStory(id)) {
            missing.push_back(fmt::format("chapter {}", id));
        }
    }
    for (const QuestConfigEntry& quest : QuestConfigLoader::GetNormalAll()) {
        const UserQuestState* record = StaticVariables::FindQuestState(quest.id);
        const bool isExcused = temperament == Temperament::Frugal && NeedsAnOffer(quest);
        // A quest with no record at all is as missing as one whose record is in a state other than
        // Claim.
        if (!isExcused && (!record || record->state != QuestState::Claim)) {
            missing.push_back(fmt::format("quest {}", quest.id));
        }
    }
    for (const RankFollowerItemData& rank : DataManager::GetAllRankFollowerData()) {
        // Ranks are climbed by index, so with the current one at 4, ranks 5 and up are missing.
        if (rank.Index > StaticVariables::IndexCurrentRankFollower()) {
            missing.push_back(fmt::format("rank {}", rank.Index));
        }
    }
    for (const ClosetOutfitInfo* outfit : ClosetDataSO::GetOutfits(ClosetTab::All)) {
        // Outfits with another unlock type are not expected of anyone.
        if (outfit->UnlockType == ClosetUnlockType::Free &&
            !ClosetService::IsUnlocked(outfit->Type)) {
            missing.push_back("outfit " + engine::EnumName(outfit->Type));
        }
    }
    return missing;
}

// The opening and the rise of the houses are checked for every temperament; the switch adds the
// rest.
std::vector<std::string> MissedTargets(const Diary& diary, Temperament temperament) {
    std::vector<std::string> missed;
    CheckOpening(missed, diary);
    CheckHousesRise(missed, diary);
    switch (temperament) {
    case Temperament::Eager:
        CheckHouses(missed, diary, EagerFirstHouse, EagerWholeGame);
        break;
    case Temperament::Frugal:
        // The frugal player has no target for house times, only the rule that he took no offer.
        if (diary.hasTakenAnOffer) {
            missed.push_back("the frugal player watched a rewarded ad or spent a ticket");
        }
        break;
    case Temperament::Person:
        CheckPersonsOpening(missed, diary);
        CheckHouses(missed, diary, PersonFirstHouse, PersonWholeGame);
        CheckWindfalls(missed, diary);
        break;
    case Temperament::Light:
        // His week ends long before the game does.
        CheckPersonsOpening(missed, diary);
        CheckCalendar(missed, diary);
        // Returns instead of breaking, so that the content check below does not ask a week's play
        // for the whole game.
        return missed;
    }
    // All that is missing goes into one sentence, however long the list.
    if (const std::vector<std::string> missing = MissingContent(temperament); !missing.empty()) {
        missed.push_back("the last house was completed without " + engine::Join(missing, ", "));
    }
    return missed;
}

} // namespace playtest
