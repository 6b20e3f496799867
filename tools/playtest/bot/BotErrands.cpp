/*
 * Holds the errands of the players who are not persons, run one per turn in a fixed round that
 * ends with holding the stream. Most errands only check whether a visit is worthwhile and press a
 * button; the popup that opens is answered on later turns, before the round goes on. The diary's
 * clock and the count of days decide when a sitting ends.
 */
#include "playtest/bot/Bot.h"

#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/input/Input.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "story/quests/QuestManager.h"
#include "story/scheduler/StoryManager.h"
#include "ui/main/GamePlayUI.h"

#include <fmt/core.h>

using namespace engine;
using ZORTool::StaticVariables;

namespace playtest {

namespace {

constexpr double FirstTapsSeconds = 1.0;
constexpr double LongestStreamSeconds = 60.0;
// For the buttons to slide back after a hype phase.
constexpr double SettleSeconds = 0.6;
// About one round of errands, taps and hype.
constexpr float BoostWantedSeconds = 40.0f;

constexpr double SittingSeconds = 75 * 60.0;

} // namespace

// A beginner taps, and does not know yet that holding is faster.
void Bot::LearnToStream() {
    // Follows the tutorial's hand when it points at a donation, and otherwise taps the idol.
    const std::optional<Vec2> donation = FindHand("Donation");
    Tap(donation.value_or(PointAtFraction(OnTheIdol)), FirstTapsSeconds);
}

void Bot::RunNextErrand() {
    // Thirteen turns, after which the index wraps round to the donations. Gifts come up twice.
    // Stream stands last because it takes up to two minutes, while an errand with nothing to do
    // costs no time.
    static constexpr std::array Round{
        &Bot::OpenDonations, &Bot::OpenGift,    &Bot::OpenNewHouse,    &Bot::OpenCloset,
        &Bot::OpenSkills,    &Bot::OpenRoom,    &Bot::OpenQuests,      &Bot::OpenGift,
        &Bot::TakeAutoClick, &Bot::RestIfTired, &Bot::TakeDoubleCoins, &Bot::StartDuel,
        &Bot::Stream};
    // Find is not checked for null here, because Act comes this way only when the main screen is
    // ready. These taps leave _nextErrand alone, so the round resumes where it stopped.
    if (GamePlayUI::Find()->IsGameplayPkActive()) {
        Tap(PointAtFraction(OnTheIdol), FirstTapsSeconds);
        return;
    }
    (this->*Round[_nextErrand++ % Round.size()])();
}

// The frugal player looks at every gift too: turning one down makes room for the next.
void Bot::OpenGift() {
    Press("Gift");
}

void Bot::OpenQuests() {
    if (const QuestManager* quests = QuestManager::FindReady();
        quests && quests->HasClaimableQuest()) {
        Press("Quests");
    }
}

void Bot::OpenDonations() {
    // A running quest is reason enough to collect, even when the money is not needed.
    if (AreDonationsNeeded() || IsQuestRunning(QuestConditionType::ClaimDonate)) {
        Press("Donation");
    }
}

void Bot::OpenNewHouse() {
    if (DataManager::CanBuyNextRoom()) {
        Press("NewHouse");
    }
}

void Bot::OpenCloset() {
    // With nothing worth buying the shop stays shut, which saves opening and closing it in each
    // round.
    if (!RowsWorthBuying(Shop::Closet).empty()) {
        Press("Closet");
    }
}

void Bot::OpenSkills() {
    if (!RowsWorthBuying(Shop::Skills).empty()) {
        Press("Skills");
    }
}

void Bot::OpenRoom() {
    if (!RowsWorthBuying(Shop::Room).empty()) {
        Press("Room");
    }
}

void Bot::StartDuel() {
    if (GameController::Instance()->IsPkRequestAvailable()) {
        Press("Duel");
    }
}

void Bot::TakeDoubleCoins() {
    // Renewed early: at 39 seconds left it is pressed, at 40 not yet.
    if (IsEager() && GameController::Instance()->GetAdsBoostRemainingTime() < BoostWantedSeconds) {
        Press("DoubleCoins");
    }
}

// It taps more slowly than a held finger, so it is worth only its free turn or a quest's reward.
void Bot::TakeAutoClick() {
    // The free turn is for every temperament that runs errands, the quest's reward only for the
    // eager one.
    const bool isFree = StaticVariables::IsUpgradeTutorial2() &&
                        StaticVariables::AutoClickIntroActivateCount() == 0;
    if (isFree || (IsEager() && IsQuestRunning(QuestConditionType::ActivateAutoClick))) {
        Press("AutoClick");
    }
}

void Bot::Stream() {
    const auto isInterrupted = [] { return IsPopupUp() || StoryManager::IsStoryPresenting(); };
    const Vec2 idol = PointAtFraction(OnTheIdol);
    Input::FeedMouseButton(true, idol);
    // Reaching the time limit is no failure, so the result is dropped. A popup or story ends the
    // hold early, and the button is released below in every case.
    std::ignore = _player.WaitUntil([&] { return GamePlayUI::IsIdolInHype() || isInterrupted(); },
                                    LongestStreamSeconds);
    Input::FeedMouseButton(false, idol);
    // Returns at once when no hype came, and otherwise sits it out.
    std::ignore = _player.WaitUntil([&] { return !GamePlayUI::IsIdolInHype() || isInterrupted(); },
                                    LongestStreamSeconds);
    _player.Wait(SettleSeconds);
}

bool Bot::IsQuestRunning(QuestConditionType type) {
    const QuestManager* quests = QuestManager::FindReady();
    const auto isOfType = [type](const QuestSlotRuntime& slot) {
        return slot.State() == QuestState::Activate && slot.ConditionType() == type;
    };
    // False as well while the quest manager is not ready.
    return quests && std::ranges::any_of(quests->GetNormalActiveSlots(), isOfType);
}

void Bot::RestIfTired() {
    // The limits add up over the whole run, at 4500 seconds of play, then 9000, and so on. It is
    // asked once a round, so a sitting may run over, and the next is shorter by as much.
    if (_diary.Now() >= (_daysPlayed + 1) * SittingSeconds) {
        ++_daysPlayed;
        // The rest of the day: 86400 less 4500 leaves 81900 seconds away.
        _player.GoAway(DaySeconds - SittingSeconds);
    }
}

} // namespace playtest
