#include "ui/main/GamePlayUI.h"

#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/time/WallClock.h"
#include "foundation/tools/ZORDebug.h"
#include "foundation/ui/UIManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/AwayIncome.h"
#include "ui/screens/claims/ClaimAfkPopup.h"

#include <utility>

using engine::Time;
using engine::TimeSpan;

namespace {

constexpr double AfkPopupShowDelaySeconds = 2.0;
constexpr double PollSeconds = 0.1;

void ClearAfkTimeStamp() {
    StaticVariables::SetTimeAfk(engine::DateTime::Max());
}

} // namespace

void GamePlayUI::SaveAfkTime() {
    // An absence that has not been paid for yet keeps its start.
    if (AwayIncome::TimeSince(StaticVariables::TimeAfk()) < TimeSpan::Zero()) {
        StaticVariables::SetTimeAfk(engine::WallClock::Now());
    }
}

void GamePlayUI::PrepareAfkRewardForEntry() {
    awaitingAfkDecision = true;
    try {
        CalculateCoinAfk();
    } catch (...) {
        awaitingAfkDecision = false;
        throw;
    }
    awaitingAfkDecision = false;
}

void GamePlayUI::ScheduleCalculateCoinAfk() {
    if (!IsLive() || !IsPresentedAndReady() || isApplicationPaused) {
        awaitingAfkDecision = false;
        return;
    }
    PrepareAfkRewardForEntry();
    if (coinAfk > 0 && !_afkPopupWait.IsRunning()) {
        afkPopupEarliestShowTime = Time::Real() + AfkPopupShowDelaySeconds;
        _afkPopupWait = StartTask(WaitToShowAfkPopup());
    }
}

bool GamePlayUI::ShowClaimAfkPopup() {
    if (coinAfk <= 0 || !CanShowAfkPopupNow()) {
        return false;
    }
    BasePopup* popup = UIManager::Instance()->GetPopup(PopupId::ClaimAfkPopup);
    if (!popup) {
        return false;
    }
    popup->SetData(ClaimAfkData{.Coin = coinAfk, .Duration = timeAfkDuration}).Show();
    if (!popup->IsPresented()) {
        return false;
    }
    // It is the popup's now, whoever asked, and must not be offered again.
    ClearAfkReward();
    return true;
}

void GamePlayUI::StopAfkPopupCoroutine(bool clearReward) {
    _afkPopupWait.Stop();
    awaitingAfkDecision = false;
    if (clearReward) {
        DropAfkReward();
    }
    SetAfkPopupPending(coinAfk > 0);
}

void GamePlayUI::CalculateCoinAfk() {
    const engine::DateTime stamp = StaticVariables::TimeAfk();
    const TimeSpan absence = AwayIncome::TimeSince(stamp);
    if (IsEntryPopupVisible(PopupId::ClaimAfkPopup)) {
        // The player has come back to the popup's own offer, which takes this absence too, and the
        // absence must not stretch the next one over the play in between.
        if (absence >= TimeSpan::Zero()) {
            ClearAfkTimeStamp();
            AddToOpenAfkOffer(absence);
        }
        return;
    }
    if (!RemoteConfig::Exists() || !DataManager::IsInitialDataReady()) {
        return;
    }
    // The time away of a reward that the player left before claiming it, in this run or the last.
    const TimeSpan unclaimed = TimeSpan::FromSeconds(StaticVariables::AfkRewardSeconds());
    // A stamp in the future waits for the clock to pass it. One of this very instant is an absence
    // already over, such as the pause and resume of a closing ad, and is used up like any other.
    if (absence < TimeSpan::Zero()) {
        if (coinAfk <= 0 && unclaimed > TimeSpan::Zero()) {
            OfferAfkReward(unclaimed);
        }
        return;
    }
    ZORDebug::LogFormat("CalculateCoinAfk: timeAfkStamp {0} _ timeAfk {1} seconds", stamp,
                        absence.TotalSeconds());
    // An absence too short to pay is used up too, unless it adds to one still unclaimed.
    ClearAfkTimeStamp();
    OfferAfkReward(unclaimed + absence);
}

void GamePlayUI::OfferAfkReward(TimeSpan absence) {
    const AwayIncome income =
        AwayIncome::For(absence, DataManager::GetPassGps(), *RemoteConfig::Instance());
    coinAfk = income.coins;
    timeAfkDuration = income.duration;
    SetAfkPopupPending(coinAfk > 0);
    // Kept until the popup that offers it closes, or it is given up.
    StaticVariables::SetAfkRewardSeconds(coinAfk > 0 ? timeAfkDuration.TotalSeconds() : 0.0);
}

// Within the cap, as for a reward that still waits for its popup. Once the player has begun to
// claim, the popup's offer stands.
void GamePlayUI::AddToOpenAfkOffer(TimeSpan absence) {
    auto* popup = UIManager::FindPopup<ClaimAfkPopup>(PopupId::ClaimAfkPopup);
    if (!popup || !RemoteConfig::Exists()) {
        return;
    }
    const TimeSpan offered = TimeSpan::FromSeconds(StaticVariables::AfkRewardSeconds());
    const AwayIncome income =
        AwayIncome::For(offered + absence, DataManager::GetPassGps(), *RemoteConfig::Instance());
    if (income.coins > 0 &&
        popup->TryOfferInstead({.Coin = income.coins, .Duration = income.duration})) {
        StaticVariables::SetAfkRewardSeconds(income.duration.TotalSeconds());
    }
}

// However long a hint, an ad, a duel or the hype is in its way, the reward waits: it is what the
// player has earned.
engine::Task GamePlayUI::WaitToShowAfkPopup() {
    co_await engine::NextFrame();
    while (coinAfk > 0) {
        if (Time::Real() >= afkPopupEarliestShowTime && !IsAfkPopupHardBlocked() &&
            ShowClaimAfkPopup()) {
            co_return;
        }
        co_await engine::RealSeconds(PollSeconds);
    }
}

void GamePlayUI::ClearAfkReward() {
    coinAfk = 0;
    timeAfkDuration = {};
    SetAfkPopupPending(false);
}

// The hints that wait for the away popup come and go with it. One already shown steps aside, as
// the popup waits for no hint, and comes back when the popup closes.
void GamePlayUI::SetAfkPopupPending(bool isPending) {
    if (std::exchange(isAfkPopupPending, isPending) == isPending) {
        return;
    }
    if (isPending &&
        TutorialPopup::IsHomeButtonTutorialType(TutorialPopup::CurrentTypeUpgradeTutorial)) {
        DismissHint();
    }
    RefreshOverlayBlockedHintHands();
}

void GamePlayUI::DropAfkReward() {
    ClearAfkReward();
    StaticVariables::SetAfkRewardSeconds(0.0);
}
