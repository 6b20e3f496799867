/*
 * Runs an ad break from countdown to payout. Play works out the reward and arms the popup, and the
 * count starts once the show animation has completed and the slide has arrived. After the count
 * the popup hides itself and asks for an interstitial, whose callbacks pay the reward and finish
 * the break. Hiding or disabling the popup stops both tasks, and flags limit the payout and the
 * finish to one for each Play.
 */
#include "services/ads/AdBreakPopup.h"

#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/animation/MenuItemMove.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsManager.h"
#include "ui/main/GamePlayUI.h"

#include <cmath>
#include <numeric>

using engine::BigInteger;
using engine::Decimal;

namespace {

constexpr int FirstCount = 3;
constexpr int RewardDecimals = 1;
constexpr float CountPopScale = 1.6f;
constexpr float CountPopSeconds = 0.3f;

} // namespace

void AdBreakPopup::SetOnAdBreakFinished(engine::Callback<> callback) {
    _onAdBreakFinished = std::move(callback);
}

void AdBreakPopup::Play() {
    StopCounting();
    _isFinishing = false;
    _rewardGranted = false;
    _playRequested = true;

    // A rate of 0.1 gives 1.5 over 15 seconds, which rounds up to 2. The multiplication saturates
    // instead of overflowing, and a negative income pays 0.
    const Decimal income =
        Decimal::SaturatingMultiply(DataManager::GetPassGps(), AdBreakRewardSeconds);
    _rewardAmount = std::max(income.Ceiling().ToBigInteger(), BigInteger(0));
    _rewardText->SetText("+" + NumberShortFormatter::Format(_rewardAmount, RewardDecimals));
    TryStartCountdown();
}

void AdBreakPopup::OnShowStarted() {
    BasePopup::OnShowStarted();
    StopCounting();
    // Only this half of the armed state is reset, so a Play that came before the show still
    // counts.
    _showAnimationCompleted = false;
    PlaceSlideBelowScreen();
}

void AdBreakPopup::OnShowCompleted() {
    BasePopup::OnShowCompleted();
    _showAnimationCompleted = true;
    TryStartCountdown();
}

void AdBreakPopup::OnHideStarted() {
    BasePopup::OnHideStarted();
    Disarm();
}

void AdBreakPopup::OnHideCompleted() {
    BasePopup::OnHideCompleted();
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->TryRestoreUpgradeTutorialsAfterOverlay();
    }
}

void AdBreakPopup::OnDisabled() {
    Disarm();
    _applicationPaused = false;
    _skipNextCountdownDelta = false;
}

void AdBreakPopup::OnPause(bool isPaused) {
    _applicationPaused = isPaused;
    // The first frame after a pause can carry the whole absence as its delta, which would use up
    // the count at once.
    if (!isPaused) {
        _skipNextCountdownDelta = true;
    }
}

void AdBreakPopup::PlaceSlideBelowScreen() const {
    if (!_slideAnimation) {
        return;
    }
    // The sizes read below are current only after a rebuild.
    engine::Layout::Rebuild(Owner());
    const engine::Transform& panel = _slideAnimation->GetTransform();
    const float parentHeight = panel.Owner().Parent()->GetTransform().Size().y;
    const float anchor =
        std::clamp(std::midpoint(panel.AnchorMin().y, panel.AnchorMax().y), 0.0f, 1.0f);
    // Take a parent 2000 high, an anchor and pivot of 0.5, a panel 880 high at scale 1 and a
    // padding of 40. The hidden y is then -1000 - 440 - 40 = -1480, which puts the panel's top
    // edge 40 below the parent's bottom.
    const float abovePivot = panel.Size().y * std::abs(panel.Scale().y) * (1.0f - panel.Pivot().y);
    _slideAnimation->hidePos = {_slideAnimation->showPos.x,
                                -parentHeight * anchor - abovePivot - _slideBottomPadding};
}

bool AdBreakPopup::HasSlideArrived() const {
    return !_slideAnimation ||
           _slideAnimation->ThisMenuItemState == ZORTool::UIAnimation::MenuItemState::Showed;
}

void AdBreakPopup::TryStartCountdown() {
    // Play and OnShowCompleted both come here in either order. The first call finds the popup
    // unarmed, and the task checks keep a repeated call from starting a second count.
    if (!IsArmed() || _countdownTask.IsRunning() || _waitForSlideTask.IsRunning()) {
        return;
    }
    if (HasSlideArrived()) {
        StartCountdown();
    } else {
        _waitForSlideTask = StartTask(WaitForSlide());
    }
}

engine::Task AdBreakPopup::WaitForSlide() {
    // Disarming ends the wait too, so the state is checked again before the count starts.
    co_await engine::Until([&] { return !IsArmed() || HasSlideArrived(); });
    if (IsArmed()) {
        StartCountdown();
    }
}

void AdBreakPopup::StartCountdown() {
    // The count uses up the request, so another one needs a new Play.
    _playRequested = false;
    _countdownTask = StartTask(RunCountdown());
}

engine::Task AdBreakPopup::RunCountdown() {
    // The switch is read again before each number. If it is already set, no number appears and the
    // break goes straight on to its end.
    for (int count = FirstCount; count > 0 && !AdsManager::IsNonRewardAdsDisabled(); --count) {
        ShowCount(count);
        co_await WaitCountdownSecond();
    }
    // Hiding stops this very task, which runs on to its end because it does not wait again.
    UIManager::Instance()->HidePopup(PopupId::AdBreakPopup);
    ShowAd();
}

engine::Task AdBreakPopup::WaitCountdownSecond() {
    double elapsed = 0.0;
    while (elapsed < 1.0) {
        co_await engine::NextFrame();
        // The pause is tested first, so the skip flag is not used up until a frame that would
        // really count.
        if (!_applicationPaused && !std::exchange(_skipNextCountdownDelta, false)) {
            elapsed += engine::Time::RealDelta();
        }
    }
}

void AdBreakPopup::ShowCount(int count) const {
    _textCountDown->SetText(std::to_string(count));
    _textCountDown->GetTransform().SetScale(CountPopScale);
    engine::TweenScale(_textCountDown->Owner(), 1.0f, CountPopSeconds)
        .Eased(engine::Ease::OutBack)
        .InRealTime();
}

void AdBreakPopup::ShowAd() {
    const engine::Callback<> finish{this, &AdBreakPopup::Finish};
    // Finish serves both endings of the ad, and is called directly when no ad starts, so the
    // caller hears back either way.
    const bool hasStarted = !AdsManager::IsNonRewardAdsDisabled() && AdsManager::Exists() &&
                            AdsManager::Instance()->ShowInterstitial(
                                AdsManager::AdBreakInterstitialPlacement,
                                {this, &AdBreakPopup::GrantReward}, finish, finish);
    if (!hasStarted) {
        Finish();
    }
}

void AdBreakPopup::StopCounting() {
    _countdownTask.Stop();
    _waitForSlideTask.Stop();
    if (_textCountDown) {
        _textCountDown->SetText("");
    }
}

// The finish callback is left alone, because the popup hides before the ad and the ad's end still
// has to reach it.
void AdBreakPopup::Disarm() {
    StopCounting();
    _playRequested = false;
    _showAnimationCompleted = false;
}

void AdBreakPopup::GrantReward() {
    if (std::exchange(_rewardGranted, true) || _rewardAmount.IsZero()) {
        return;
    }
    ZORTool::StaticVariables::AddCoin(_rewardAmount);
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->OnShowVfxClaimCoin();
    }
}

void AdBreakPopup::Finish() {
    if (!std::exchange(_isFinishing, true)) {
        // The callback is moved out before it runs, so one that it sets for the next break is not
        // wiped.
        const engine::Callback<> onFinished = std::exchange(_onAdBreakFinished, nullptr);
        onFinished();
    }
}
