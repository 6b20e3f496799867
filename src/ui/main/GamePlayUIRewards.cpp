/*
 * Decides when the daily reward calendar and the rank-up popup may open over the main screen. A
 * scheduling method first checks that there is something to show, then starts a polling task that
 * tries again in real time until nothing blocks the popup. The task handles _dailyRewardWait and
 * _rankUpPoll keep a second poll from running beside the first.
 */
#include "ui/main/GamePlayUI.h"

#include "core/game/DailyRewardManager.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "story/scheduler/StoryManager.h"

namespace {

constexpr double DailyRewardPostTutorialDelaySeconds = 1.5;
constexpr double DailyRewardPollSeconds = 0.1;
constexpr double RankUpPopupPollSeconds = 0.5;

void ShowRankUpPopup() {
    if (BasePopup* popup = UIManager::Instance()->GetPopup(PopupId::RankUpPopup)) {
        popup->Show();
    } else {
        engine::Log::Error("[GamePlayUI] RankUpPopup chua dang ky BasePopupSO.");
    }
}

} // namespace

void GamePlayUI::ScheduleDailyRewardPopup() {
    if (!IsLive() || !DailyRewardManager::CanClaim() || _dailyRewardWait.IsRunning()) {
        return;
    }
    // With HousePopup open the first delay is not started here:
    // NotifyUpgradeShopClosedForDailyReward starts it on closing.
    if (!IsEntryPopupVisible(PopupId::HousePopup)) {
        StartFirstDailyRewardDelay();
    }
    _dailyRewardWait = StartTask(WaitToShowDailyReward());
}

void GamePlayUI::NotifyUpgradeShopClosedForDailyReward() {
    if (DailyRewardManager::CanClaim()) {
        StartFirstDailyRewardDelay();
    }
    ScheduleDailyRewardPopup();
}

void GamePlayUI::OnDailyRewardClosed() {
    EndOverlayTutorialSuppress();
    ScheduleRestoreUpgradeTutorialsAfterOverlay();
    if (StoryManager::Exists()) {
        StoryManager::Instance()->TryPresentNext();
    }
    ScheduleCalculateCoinAfk();
    ScheduleDailyRewardPopup();
}

void GamePlayUI::TryScheduleRankUpPopup() {
    if (!IsLive() || !IsPresented() || !IsRankUpAvailable()) {
        return;
    }
    // An unblocked popup opens at once. The poll is stopped first, or it could open the same popup
    // again.
    if (!GetRankUpBlockReason()) {
        _rankUpPoll.Stop();
        ShowRankUpPopup();
    } else if (!_rankUpPoll.IsRunning()) {
        _rankUpPoll = StartTask(PollRankUp());
    }
}

bool GamePlayUI::IsRankUpAvailable() {
    // The next rank must have data too, so a player on the last rank gets no offer.
    return DataManager::IsRankFollowerDataReady() &&
           DataManager::IsRankUpFollower(StaticVariables::Follower()) &&
           DataManager::TryGetRankFollowerData(StaticVariables::IndexCurrentRankFollower() + 1);
}

void GamePlayUI::StartFirstDailyRewardDelay() {
    // The time is set once, so repeated calls cannot push it back. Called at real time 20.0, it
    // stores 21.5.
    if (DailyRewardManager::ClaimedDays() == 0 && !dailyRewardPostTutorialShowTime) {
        dailyRewardPostTutorialShowTime =
            engine::Time::Real() + DailyRewardPostTutorialDelaySeconds;
    }
}

// The calendar blocks itself while it is visible, and comes back when it is closed unclaimed.
engine::Task GamePlayUI::WaitToShowDailyReward() {
    co_await engine::NextFrame();
    while (DailyRewardManager::CanClaim()) {
        if (CanShowDailyRewardNow()) {
            BasePopup* popup = UIManager::Instance()->GetPopup(PopupId::DailyRewardPopup);
            if (!popup) {
                co_return;
            }
            // The loop goes on after showing and ends by itself once nothing is left to claim.
            popup->Show();
        }
        co_await engine::RealSeconds(DailyRewardPollSeconds);
    }
}

engine::Task GamePlayUI::PollRankUp() {
    while (IsRankUpAvailable()) {
        if (!GetRankUpBlockReason()) {
            ShowRankUpPopup();
            co_return;
        }
        co_await engine::RealSeconds(RankUpPopupPollSeconds);
    }
}
