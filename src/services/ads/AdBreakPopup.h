#pragma once

#include "engine/values/BigInteger.h"
#include "foundation/ui/BasePopup.h"

namespace engine {
class Text;
}

namespace ZORTool::UIAnimation {
class MenuItemMove;
}

namespace Quillon::UI {

// Counts down to the ad break's interstitial, and pays a little income for one that was seen.
// The player cannot close it.
class AdBreakPopup final : public BasePopup {
public:
    static constexpr int AdBreakRewardSeconds = 15;

    // Runs once, when the ad has ended or will not come.
    void SetOnAdBreakFinished(engine::Callback<> callback);
    // The count begins once the popup has also finished showing.
    void Play();

    engine::Ref<engine::Text> _textCountDown;
    engine::Ref<engine::Text> _rewardText;
    // Optional.
    engine::Ref<ZORTool::UIAnimation::MenuItemMove> _slideAnimation;
    float _slideBottomPadding = 40.0f;

private:
    void OnShowStarted() override;
    void OnShowCompleted() override;
    void OnHideStarted() override;
    void OnHideCompleted() override;
    void OnDisabled() override;
    void OnPause(bool isPaused) override;

    void PlaceSlideBelowScreen() const;
    bool IsArmed() const { return _playRequested && _showAnimationCompleted; }
    bool HasSlideArrived() const;
    void TryStartCountdown();
    engine::Task WaitForSlide();
    void StartCountdown();
    engine::Task RunCountdown();
    engine::Task WaitCountdownSecond();
    void ShowCount(int count) const;
    void ShowAd();
    void StopCounting();
    void Disarm();
    void GrantReward();
    void Finish();

    engine::TaskHandle _countdownTask;
    engine::TaskHandle _waitForSlideTask;
    engine::Callback<> _onAdBreakFinished;
    engine::BigInteger _rewardAmount;
    bool _isFinishing = false;
    bool _rewardGranted = false;
    bool _playRequested = false;
    bool _showAnimationCompleted = false;
    bool _applicationPaused = false;
    bool _skipNextCountdownDelta = false;
};

} // namespace Quillon::UI

using Quillon::UI::AdBreakPopup;

void BuildAdBreakPopup(engine::Object& root);
