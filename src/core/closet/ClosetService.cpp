/*
 * Sells closet levels and runs the timer that follows a purchase. A quote is built level by level,
 * TryUpgrade pays for it and stores the new level and deadline, and AnnounceUpgrade then tells the
 * rest of the game. The deadline in StaticVariables is the timer's whole state: DateTime::Min
 * means none, a future time means running, and a past time means elapsed but not yet finished.
 * FinishTimer is the one place here that clears it, whether time, an ad or a ticket ended the
 * wait.
 */
#include "core/closet/ClosetService.h"

#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "foundation/events/EventDispatcher.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedAdPlacements.h"
#include "services/tracking/SessionTrackingService.h"
#include "services/tracking/TrackingManager.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/TutManager.h"
#include "ui/screens/shops/TicketRewardUtility.h"

#include <utility>

using namespace engine;

namespace {

bool HasDeadline() {
    return StaticVariables::ClosetUpgradeTime() != DateTime::Min();
}

// Equal ranks pass: a level that asks for rank 3 is open at 3 and closed at 2.
bool NeedsHigherRank(const ClothesLevelData& level) {
    return StaticVariables::IndexCurrentRankFollower() < level.RankDependency;
}

// Nothing for a level that does not exist or has no readable price.
std::optional<ClosetService::UpgradeQuote> WithOneMoreLevel(ClosetService::UpgradeQuote quote) {
    // The quote came in by value, so a failed step leaves the caller's own quote as it was.
    const ClothesLevelData* level = DataManager::GetClosetLevelData(quote.TargetLevel + 1);
    const std::optional<BigInteger> price = level ? level->TryGetPrice() : std::nullopt;
    if (!price) {
        return std::nullopt;
    }
    quote.IsValid = true;
    quote.LevelsGained += 1;
    quote.TargetLevel += 1;
    quote.Price += DataManager::GetDiscountedPrice(*price);
    quote.OriginalPrice += *price;
    quote.UpgradeTime += level->UpgradeTime;
    return quote;
}

} // namespace

// A flag left set would block its requests: both ways to skip the timer refuse while
// isSkipRewardPending is true, and outfit ads and tickets do so while isOutfitAdPending is.
void ClosetService::ResetStatics() {
    isSkipRewardPending = false;
    isOutfitAdPending = false;
    pendingEquipType = TypeCloset::None;
    failedEquipType = TypeCloset::None;
}

int ClosetService::Level() {
    return StaticVariables::ClosetLevel();
}

int ClosetService::GetEffectiveLevel() {
    const int level = Level();
    // While the timer runs, level 4 pays as 3. Level 0 stays 0 and never becomes -1.
    return level > 0 && IsUpgrading() ? level - 1 : level;
}

int ClosetService::MaxLevel() {
    return DataManager::GetClosetMaxLevel();
}

bool ClosetService::IsMaxed() {
    // A maximum of 0 does not count as reached, or a closet at level 0 would be maxed with no
    // levels loaded.
    return MaxLevel() > 0 && Level() >= MaxLevel();
}

const ClothesLevelData* ClosetService::GetNextLevelData() {
    return DataManager::GetClosetLevelData(Level() + 1);
}

// Callers that only ask whether the closet is locked test for a value, so a required rank of 0
// would not read as unlocked.
std::optional<int> ClosetService::IsRankLocked() {
    const ClothesLevelData* next = GetNextLevelData();
    if (next && NeedsHigherRank(*next)) {
        return next->RankDependency;
    }
    return std::nullopt;
}

bool ClosetService::IsFirstPurchase() {
    return !StaticVariables::IsBuyCloset() && Level() <= 0;
}

ClosetService::UpgradeQuote ClosetService::GetUpgradeQuote() {
    UpgradeQuote quote = QuoteNextLevel();
    if (quote.IsValid && !quote.IsFirstPurchase && StaticVariables::IsClosetMaxUpgrade()) {
        AddAffordableLevels(quote);
    }
    return quote;
}

ClosetService::UpgradeQuote ClosetService::QuoteNextLevel() {
    UpgradeQuote nothingYet;
    // WithOneMoreLevel counts up from TargetLevel, so the empty quote has to start at the current
    // level.
    nothingYet.TargetLevel = Level();
    UpgradeQuote quote = WithOneMoreLevel(nothingYet).value_or(UpgradeQuote{});
    if (quote.IsValid && IsFirstPurchase()) {
        quote.IsFirstPurchase = true;
        // Multiplying comes first: 250 * 10 / 100 is 25, while 10 / 100 in whole numbers would be
        // 0. OriginalPrice keeps the full figure.
        quote.Price = quote.Price * FirstPurchasePricePercent / 100;
    }
    return quote;
}

// Takes levels while the total stays within the coins and the rank allows them. With 100 coins and
// prices of 30, 40 and 50, the totals run 30, 70, 120, so it stops at two levels for 70. The level
// already in the quote stays even if it is too dear, which lets the caller show its price.
void ClosetService::AddAffordableLevels(UpgradeQuote& quote) {
    const BigInteger coins = StaticVariables::Coin();
    while (const std::optional<UpgradeQuote> larger = WithOneMoreLevel(quote)) {
        if (larger->Price > coins ||
            NeedsHigherRank(*DataManager::GetClosetLevelData(larger->TargetLevel))) {
            return;
        }
        quote = *larger;
    }
}

bool ClosetService::CanUpgrade() {
    if (IsUpgrading() || IsMaxed() || IsRankLocked()) {
        return false;
    }
    const UpgradeQuote quote = QuoteNextLevel();
    return quote.IsValid && StaticVariables::Coin() >= quote.Price;
}

// The checks come before any change, so a refused upgrade costs nothing. Being short of coins is
// the one refusal that is tracked.
std::optional<ClosetService::UpgradeQuote> ClosetService::TryUpgrade() {
    const UpgradeQuote quote = GetUpgradeQuote();
    if (!quote.IsValid || IsUpgrading() || IsRankLocked()) {
        return std::nullopt;
    }
    if (StaticVariables::Coin() < quote.Price) {
        SessionTrackingService::NotifyUpgradeOutfitNoMoney();
        return std::nullopt;
    }

    // Read before the level is stored, because the free unlocks are worked out from the levels
    // between the two.
    const int levelBefore = Level();
    StaticVariables::SetCoin(StaticVariables::Coin() - quote.Price);
    // The deadline goes in before the level, so that the new level is already held back by
    // GetEffectiveLevel when it appears. A level without a wait leaves the deadline alone.
    if (quote.UpgradeTime > 0.0f) {
        StaticVariables::SetClosetUpgradeTime(WallClock::Now().AddSeconds(quote.UpgradeTime));
    }
    StaticVariables::SetClosetLevel(quote.TargetLevel);
    if (quote.IsFirstPurchase) {
        CompleteFirstPurchase();
    }
    AnnounceUpgrade(quote, levelBefore);
    return quote;
}

void ClosetService::CompleteFirstPurchase() {
    const bool isTutorialEnabled = TutManager::IsTutorialEnabled();
    StaticVariables::SetClosetFirstEquipTutorialPending(isTutorialEnabled);
    if (isTutorialEnabled) {
        TrackingManager::LogTutorialFunnel(FunnelStep::OutfitTapBuy);
    }
    // Set before the event goes out, so that its listeners already find the closet bought.
    StaticVariables::SetIsBuyCloset(true);
    EventDispatcher::Instance().Dispatch(EventName::OnCompleteStepTutorial);
    TrackingManager::TryLogTutFinishIfReady();
}

void ClosetService::AnnounceUpgrade(const UpgradeQuote& quote, int levelBefore) {
    SessionTrackingService::NotifyOutfitInteract();
    TrackingManager::LogGameplayClosetLevelUp(quote.TargetLevel);
    HandleFreeUnlocks(levelBefore, quote.TargetLevel);
    if (StoryManager::Exists()) {
        StoryManager::Instance()->NotifyOutfitPurchasedOrUpgraded(
            StaticVariables::TypeClosetCurrent(), levelBefore);
    }

    const bool isTimed = quote.UpgradeTime > 0.0f;
    if (GameController* game = GameController::Instance(); game && game->IdolController) {
        game->IdolController->RegisterOutfitUpgrade(isTimed ? StaticVariables::ClosetUpgradeTime()
                                                            : DateTime::Min());
    }
    // A timed upgrade sends this event from FinishTimer instead, when the wait is over.
    if (!isTimed) {
        EventDispatcher::Instance().Dispatch(EventName::OnClosetUpgradeCompleted, Level());
    }
}

bool ClosetService::IsUpgrading() {
    return StaticVariables::ClosetUpgradeTime() > WallClock::Now();
}

// True only for the call that finishes an elapsed timer. Without a deadline, or with one still
// ahead, it changes nothing.
bool ClosetService::CompleteTimerIfElapsed() {
    if (!HasDeadline() || IsUpgrading()) {
        return false;
    }
    FinishTimer();
    return true;
}

void ClosetService::FinishTimer() {
    if (!HasDeadline()) {
        return;
    }
    // Cleared before the events, so that listeners who ask for the effective level get the new
    // one. It also turns a second call into a no-op.
    StaticVariables::SetClosetUpgradeTime(DateTime::Min());
    EventDispatcher& events = EventDispatcher::Instance();
    events.Dispatch(EventName::OnClosetLevelChanged, Level());
    events.Dispatch(EventName::OnChangeView);
    events.Dispatch(EventName::OnClosetUpgradeCompleted, Level());
}

void ClosetService::TrySkipTimerWithAd(Callback<> onSkipped) {
    if (isSkipRewardPending) {
        return;
    }
    // A timer that is already over is finished for free, without showing an ad.
    if (CompleteTimerIfElapsed() || !IsUpgrading()) {
        onSkipped();
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        Log::Warning("[ClosetService] AdsManager missing, cannot skip closet timer.");
        return;
    }

    const DateTime deadline = StaticVariables::ClosetUpgradeTime();
    // The deadline is captured to recognise the timer that the ad was watched for. If another
    // upgrade has started since, its deadline differs and it keeps running.
    const auto onReward = Callback<>::Unowned([deadline, onSkipped] {
        // Taking the flag lets one reward count once. A reward that arrives after onEnded finds it
        // cleared and is dropped.
        if (!std::exchange(isSkipRewardPending, false)) {
            return;
        }
        // The timer may have run out under the ad.
        if (StaticVariables::ClosetUpgradeTime() == deadline) {
            engine::Prefs::CommitTogether(&FinishTimer);
        }
        onSkipped();
    });
    const Callback<> onEnded = [] { isSkipRewardPending = false; };
    // Set before the ad is shown, so that a callback made during the call itself finds it.
    isSkipRewardPending = true;
    ads->ShowRewarded(RewardedAdPlacements::SkipUpgradeTimeCloth, onReward, onEnded, onEnded);
}

// Refuses while an ad for the same timer is open, so that the player does not pay twice for one
// skip. An elapsed timer is finished without taking a ticket.
bool ClosetService::TrySkipTimerWithTicket() {
    if (isSkipRewardPending) {
        return false;
    }
    if (CompleteTimerIfElapsed() || !IsUpgrading()) {
        return true;
    }
    return TicketRewardUtility::TryPayWithTicket(&FinishTimer);
}
