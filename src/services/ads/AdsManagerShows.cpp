/*
 * Runs the life of one full-screen ad show, from the context made by CreateFullScreenContext to
 * its release. Ad reports arrive by ad type; GetActiveContext matches them to _activeShow, and a
 * report without a matching open show is dropped. Opening pauses the game, an impression logs the
 * result, and a close or failure sets IsCompleted, releases the context and then tells the caller.
 * That order lets the caller's callback find the ended show already cleared and the game no longer
 * held by it.
 */
#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "engine/audio/Audio.h"
#include "services/ads/AdSupport.h"
#include "services/ads/FullScreenShowContext.h"
#include "services/tracking/TrackingManager.h"

using engine::Callback;
using engine::Time;

AdsManager::ShowPtr AdsManager::CreateFullScreenContext(AdsType type, std::string placement,
                                                        Callback<> onRewardEarned,
                                                        Callback<> onClosed, Callback<> onFailed,
                                                        bool isSplashAppOpen,
                                                        bool bypassFrequencyCap) {
    auto show = std::make_shared<FullScreenShowContext>();
    show->TransactionId = ++_nextFullScreenTransactionId;
    show->RequestedType = type;
    show->Placement = std::move(placement);
    show->OnRewardEarned = std::move(onRewardEarned);
    show->OnClosed = std::move(onClosed);
    show->OnFailed = std::move(onFailed);
    show->IsSplashAppOpen = isSplashAppOpen;
    show->BypassFrequencyCap = bypassFrequencyCap;
    // The tier is read once here, so the way a failure is logged stays fixed for the whole show.
    show->UsesNativeAppOpen = type == AdsType::AppOpen && ads::IsNativeAppOpenTier();
    _activeShow = show;
    _isFullScreenAdShowing = true;
    return show;
}

AdsManager::ShowPtr AdsManager::GetActiveContext(AdsType type) const {
    return IsOpen(_activeShow) && _activeShow->RequestedType == type ? _activeShow : nullptr;
}

// Being current is part of being open: a late callback that still holds an older show fails this
// test even if that show never completed.
bool AdsManager::IsOpen(const ShowPtr& show) const {
    return show && show == _activeShow && !show->IsCompleted;
}

std::string AdsManager::GetFullScreenPlacement(const FullScreenShowContext& show) {
    switch (show.RequestedType) {
    case AdsType::Rewarded:
        return ads::NormalizePlacement(show.Placement, ads::RewardedPlacement);
    case AdsType::Interstitial:
        return ads::NormalizePlacement(show.Placement, AdBreakInterstitialPlacement);
    case AdsType::AppOpen:
        return std::string(show.IsSplashAppOpen ? ads::SplashAppOpenPlacement
                                                : ads::ForegroundAppOpenPlacement);
    default:
        return {};
    }
}

void AdsManager::HandleFullScreenOpened(AdsType type) {
    const ShowPtr show = GetActiveContext(type);
    if (!show) {
        return;
    }
    show->HasOpened = true;
    show->HasStartedAd = true;
    SetGameplayPausedForFullscreenAd(true);
    // The pause above sets the time scale to 0, so these times have to come from a clock that the
    // scale does not touch.
    if (type == AdsType::AppOpen) {
        _lastAppOpenShownAtUnscaledTime = Time::Real();
    } else if (type == AdsType::Interstitial) {
        _lastInterstitialShownAtUnscaledTime = Time::Real();
    }
}

void AdsManager::HandleFullScreenImpression(AdsType type) {
    const ShowPtr show = GetActiveContext(type);
    if (!show) {
        return;
    }
    const std::string placement = GetFullScreenPlacement(*show);
    TrackingManager::LogAdImpression(type, placement);
    // Repeated impressions each reach LogAdImpression, but exchange returns the old flag, so the
    // second one stops here. The same flag keeps a later failure from logging a false result after
    // this true one.
    if (std::exchange(show->FirebaseShowResultLogged, true)) {
        return;
    }
    TrackingManager::LogFirebaseAdShowResult(type, placement, true);
    if (_isFirstSession && (type == AdsType::Interstitial || type == AdsType::InterSplash)) {
        TrackingManager::LogAdsShowFirstInterSuccessFirstSession();
    }
}

void AdsManager::HandleFullScreenClosed(AdsType type) {
    if (const ShowPtr show = GetActiveContext(type)) {
        // The grant has to come before the completion, because GrantReward turns away a show whose
        // IsCompleted is set.
        if (type == AdsType::Interstitial && show->HasOpened) {
            GrantReward(show);
        }
        CompleteShowClosed(show);
    }
}

// Grants at most once per show through RewardGranted. A Rewarded show does not get its callback
// here: it finishes through CompleteRewardedClosed if its close came first, and otherwise only the
// flag is set.
void AdsManager::GrantReward(ShowPtr show) {
    if (!IsOpen(show) || std::exchange(show->RewardGranted, true)) {
        return;
    }
    if (show->RequestedType != AdsType::Rewarded) {
        ads::InvokeSafely(show->OnRewardEarned);
    } else if (show->RewardedCloseReceived) {
        CompleteRewardedClosed(show);
    }
}

void AdsManager::FailActiveShow(AdsType type) {
    if (const ShowPtr show = GetActiveContext(type)) {
        show->HasStartedAd = false;
        CompleteShowFailed(show);
    }
}

// The pointer is taken by value so that the context and its callbacks outlive the clearing of
// _activeShow. IsCompleted is set first, which makes a second close or a failure raised meanwhile
// return at once.
void AdsManager::CompleteShowClosed(ShowPtr show) {
    if (std::exchange(show->IsCompleted, true)) {
        return;
    }
    const bool wasAdBreak = show->RequestedType == AdsType::Interstitial && show->HasOpened &&
                            GetFullScreenPlacement(*show) == AdBreakInterstitialPlacement;
    const auto tellCaller = [&] {
        ads::InvokeSafely(show->OnClosed);
        if (wasAdBreak) {
            TryScheduleRemoveAdsPromptAfterAdBreak();
        }
    };
    ads::RunThenAlways([&] { ReleaseFullScreenContext(show); }, tellCaller);
}

void AdsManager::CompleteShowFailed(ShowPtr show) {
    if (show->IsCompleted) {
        return;
    }
    const auto tellCaller = [&] {
        ads::InvokeSafely(show->OnFailed);
        if (show->RequestedType == AdsType::Rewarded) {
            ads::OpenPopup(PopupId::NoAdsPopup);
        }
    };
    // The show still counts as open while its failure is logged; only this second step completes
    // it.
    const auto end = [&] {
        show->IsCompleted = true;
        ads::RunThenAlways([&] { ReleaseFullScreenContext(show); }, tellCaller);
    };
    ads::RunThenAlways([&] { LogFinalFullScreenShowFailure(*show); }, end);
}

void AdsManager::LogFinalFullScreenShowFailure(FullScreenShowContext& show) {
    if (show.UsesNativeAppOpen) {
        LogNativeShowResult(show, false);
    } else if (!std::exchange(show.FirebaseShowResultLogged, true)) {
        TrackingManager::LogFirebaseAdShowResult(show.RequestedType, GetFullScreenPlacement(show),
                                                 false);
    }
}

void AdsManager::ReleaseFullScreenContext(const ShowPtr& show) {
    const auto letGameGo = [&] {
        show->RewardCallbackWaitTask.Stop();
        show->InterstitialStartTask.Stop();
        show->NativeStartWatchTask.Stop();
        show->NativePresentationActive = false;
        _abandonedFullscreenWatchTask.Stop();
        // Only the current show may lift the pause. Releasing an older one leaves the pointer, the
        // showing flag and the pause of a newer show as they are.
        if (show == _activeShow) {
            _activeShow = nullptr;
            _isFullScreenAdShowing = false;
            SetGameplayPausedForFullscreenAd(false);
        }
    };
    const auto endPresentation = [&] {
        _splashAppOpenWaitTask.Stop();
        EndAppOpenPresentation(*show);
    };
    ads::RunThenAlways(letGameGo, endPresentation);
}

void AdsManager::SetGameplayPausedForFullscreenAd(bool isPaused) {
    // Without this return, a second pause would read the scale that the first one had set to 0 and
    // lose the saved one.
    if (std::exchange(_isGameplayPausedForAd, isPaused) == isPaused) {
        return;
    }
    if (isPaused) {
        // A scale of 2 is saved and comes back as 2 after the ad; a game already at 0 is saved as
        // 1, so it runs again afterwards.
        _timeScaleBeforeFullscreenAd = Time::Scale() > 0.0f ? Time::Scale() : 1.0f;
    }
    Time::SetScale(isPaused ? 0.0f : _timeScaleBeforeFullscreenAd);
    engine::Audio::SetPaused(isPaused);
    RefreshHypePause();
}

// Either reason is enough to hold the pause, so the end of an ad does not lift it while the ad
// break popup is active.
void AdsManager::RefreshHypePause() const {
    if (GameController::Exists() && GameController::Instance()->InputHandler) {
        GameController::Instance()->InputHandler->SetAdBreakHypePaused(_isGameplayPausedForAd ||
                                                                       _isAdBreakPopupActive);
    }
}
