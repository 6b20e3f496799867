#pragma once

#include "foundation/events/EventDispatcher.h"
#include "foundation/singletons/Singleton.h"

// Decides when to ask for a rating: after enough focused play, at most once a run, and never over
// a popup, a hype phase or on the heels of an ad.
class RatePromptManager final : public Singleton<RatePromptManager> {
public:
    static constexpr float Day1ThresholdSeconds = 600.0f;
    static constexpr float Day2PlusThresholdSeconds = 720.0f;
    static constexpr float MinRemainingSeconds = 300.0f;
    static constexpr float PostAdShowCooldownSeconds = 30.0f;
    static constexpr float TickIntervalSeconds = 0.5f;
    static constexpr int MaxShowsOnTutDay = 2;

    void NotifyInterOrRewardedClosed();
    void NotifyUserRated();
    void NotifyRatePopupClosed();

    // The one prompt that does not wait for play time, in the run that finishes the tutorial.
    void TryShowAfterTutSmallGiftFreeClaimed();

    bool IsPostAdCooldownActive() const { return _postAdShowCooldownRemaining > 0.0f; }
    bool IsBlockedByHypeOrOverlay() const;
    bool IsAppForeground() const { return _hasApplicationFocus && !_isApplicationPaused; }
    bool CanCountPlayTime() const;

private:
    void RegisterInstance() override;
    void OnFirstFrame() override;
    void OnPause(bool isPaused) override;
    void OnFocus(bool hasFocus) override;
    void MarkQuitting() override;
    void ReleaseInstance() override;

    void OnUpgradeTutorial2Completed(EventName, const EventData&);
    void OnGameplayClaimTutorialCompleted(EventName, const EventData&);

    // Counting play time.
    void TryBeginTracking();
    void ApplySessionStartLogic();
    engine::Task TickRoutine();
    void Tick(float delta);

    // Showing the prompt.
    bool IsBlocked() const;
    bool CanShowNow() const;
    void TryShowRatePopup();
    void TryFlushPendingShow();
    void ShowRatePopupNow();
    void MarkShownAndPersist();

    // The prompt after the tutorial's gift.
    bool CanTriggerTutGiftRateShow() const;
    bool IsTutGiftRatePermanentlyBlocked() const { return !CanTriggerTutGiftRateShow(); }
    engine::Task TutGiftRateFlushRoutine();
    void TryFlushTutGiftRateShow();
    void ShowTutGiftRatePopupNow();

    bool _sessionApplied = false;
    bool _shownThisSession = false;
    bool _pendingShow = false;
    bool _tutorial2CompletedThisSession = false;
    bool _pendingTutGiftRateShow = false;
    bool _isCountingEnabled = false;
    bool _isApplicationPaused = false;
    bool _hasApplicationFocus = true;
    float _postAdShowCooldownRemaining = 0.0f;
    engine::TaskHandle _tickRoutine;
    engine::TaskHandle _tutGiftFlushRoutine;
};
