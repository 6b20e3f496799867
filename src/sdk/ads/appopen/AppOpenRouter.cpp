/*
 * Decides when a launch ad or an app-open ad is shown, and carries each show through to its
 * completion. At launch the host's progress bar runs while an ad loads; its end leads to
 * ShowFirst, which takes the interstitial if it may, else the app-open ad, else goes on without
 * one. Later returns to the foreground lead to ShowAppOpenAd. An app-open show keeps its
 * completion in _onAdClosed and ends through EndAppOpenShow, while the interstitial's wrapper
 * keeps and runs its own. The ad event handlers at the end feed tracking.
 */
#include "sdk/ads/appopen/AppOpenRouter.h"

#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "sdk/analytics/TVKAdTracking.h"
#include "sdk/revenue/AdmobMediationTracking.h"

namespace tvk {
namespace {

using engine::Callback;
using engine::Log;

constexpr AdPlatform RouterNetwork = AdPlatform::GoogleMobileAds;

} // namespace

// The bar gets 0.1 seconds if no ad may show, else the configured delay, or 6 seconds while no
// configuration has been read. Without a bar there is nothing to wait behind, and ShowFirst runs
// at once.
void AppOpenRouter::BeginOpenAppAdLoadingFlow(float loadingProgressEnd, ApplyProgress applyProgress,
                                              Callback<> onShowFirstFinished) {
    if (!applyProgress) {
        Log::Warning("[AppOpenRouter] BeginOpenAppAdLoadingFlow: applyProgress is null.");
        ShowFirst(onShowFirstFinished);
        return;
    }
    isFirst = true;
    // A wait left over from an earlier call would rush the bar with that call's callback.
    CancelOpenAppAdLoadingWait();
    // A rushed bar has been given this twice, and the host may call both.
    const auto hasCompleted = std::make_shared<bool>(false);
    const auto complete = [this, hasCompleted, onShowFirstFinished] {
        if (!std::exchange(*hasCompleted, true)) {
            CancelOpenAppAdLoadingWait();
            ShowFirst(onShowFirstFinished);
        }
    };
    const Callback<> completeAndShowFirst{this, complete};

    if (!CanShowAOA()) {
        applyProgress(loadingProgressEnd, AoaLoadingFastWhenCannotShowSeconds,
                      completeAndShowFirst);
        return;
    }
    applyProgress(loadingProgressEnd,
                  _admobConfig ? _admobConfig->aoaLoadingDelay : DefaultAoaLoadingDelaySeconds,
                  completeAndShowFirst);
    // A host may finish the bar inside applyProgress. ShowFirst has then run already, and a wait
    // started now would rush a bar that is done.
    if (!*hasCompleted) {
        _openAppAdLoadingWaitTask = StartTask(CoWaitUntilOpenAppAdReadyThenRush(
            applyProgress, completeAndShowFirst, loadingProgressEnd));
    }
}

engine::Task AppOpenRouter::CoWaitUntilOpenAppAdReadyThenRush(ApplyProgress applyProgress,
                                                              Callback<> completeAndShowFirst,
                                                              float loadingProgressEnd) {
    // Where an interstitial is set up, only that one is waited for, since ShowFirst prefers it; an
    // app-open ad that is ready sooner does not shorten the bar. The wait has no limit of its own:
    // if no ad comes, the bar's full run ends it through the completion.
    co_await engine::Until([this] {
        return _admobInterstitialAppOpen ? IsInterstitialAdReady() : IsAppOpenAdReady();
    });
    applyProgress(loadingProgressEnd, AoaLoadingRushWhenReadySeconds, completeAndShowFirst);
}

void AppOpenRouter::ShowFirst(Callback<> executeFinishCallBack) {
    const auto complete = [this, executeFinishCallBack] {
        if (!_isNewUser) {
            InitOtherMediationSdk();
        }
        executeFinishCallBack();
    };
    isFirst = false;
    const bool mayShow = CanShowAOA();
    // IsReady means that a unit has an ad to show, CanShow that the interstitial is allowed at
    // all. The configuration can turn the second off, which leaves the app-open ad as the choice.
    if (mayShow && IsInterstitialAdReady() && _admobInterstitialAppOpen->CanShow()) {
        _admobInterstitialAppOpen->ShowAd({this, complete});
    } else if (mayShow && IsAppOpenAdReady()) {
        ShowAppOpenAd({this, complete});
    } else {
        complete();
    }
}

void AppOpenRouter::ShowAppOpenAd(Callback<> executeFinishCallBack) {
    if (IsAppOpenAdReady()) {
        StartTask(ShowAppOpenAdAfterDelay(std::move(executeFinishCallBack)));
    } else if (_admobAppOpen) {
        _admobAppOpen->LoadAd();
    }
}

// A show without a callback, as on a return to the app, leaves a completion that is already
// waiting in its place.
engine::Task AppOpenRouter::ShowAppOpenAdAfterDelay(Callback<> executeFinishCallBack) {
    co_await engine::Seconds(DelayShowAppOpenAdSeconds());
    // A completion that is still pending is neither dropped nor run twice.
    if (executeFinishCallBack) {
        RunPendingCompletion();
        _onAdClosed = executeFinishCallBack;
    }
    engine::Guarded(typeid(*this), [this] { ExecuteShowAppOpenAd(); });
    // With no ad on screen no close event will come: the show was blocked, or it failed at once.
    // The overlay and the completion are settled here instead. If the failure handler has done so
    // already, the slot is empty by now.
    if (!_admobAppOpen->IsShowing()) {
        EndAppOpenShow();
    }
}

bool AppOpenRouter::ExecuteShowAppOpenAd() {
    // Read before the mark is released. The release follows whether or not the show is blocked, so
    // that an old tap is not held against later returns.
    const bool isBlocked = IsRewardOrInterClicked() && !AllowShowAOAWhenClickAds();
    ReleaseMarkAdClick();
    if (isBlocked || !_admobAppOpen) {
        return false;
    }
    _isClosed = false;
    SetOverlayShown(true);
    // No callback is passed, because the wrapper's callback marks the end of the attempt. The
    // completion waits in _onAdClosed for the end of the ad itself.
    _admobAppOpen->ShowAd(nullptr);
    return true;
}

void AppOpenRouter::EndAppOpenShow() {
    _isClosed = true;
    SetOverlayShown(false);
    RunPendingCompletion();
}

void AppOpenRouter::RunPendingCompletion() {
    // The slot is emptied before the call, so a completion that starts another show can store its
    // own, and a second end does not run the first one again.
    engine::Guarded(typeid(*this), std::exchange(_onAdClosed, nullptr));
}

void AppOpenRouter::SetOverlayShown(bool isShown) const {
    if (popupOverlayOpenAds) {
        popupOverlayOpenAds->SetActive(isShown);
    }
}

// For the app-open ad the answer governs both showing and preloading. For the interstitial it sets
// preloading only, since LoadTVKConfig sets its CanShow from the configuration.
void AppOpenRouter::SetCanShowAOA(bool value) {
    if (_admobAppOpen && _admobAppOpen->CanShow() != value) {
        _admobAppOpen->SetCanShow(value);
        _admobAppOpen->SetCanPreload(value);
    }
    if (_admobInterstitialAppOpen && _admobInterstitialAppOpen->CanPreload() != value) {
        _admobInterstitialAppOpen->SetCanPreload(value);
    }
}

// Not a plain query: the fresh answer is also passed on to the wrappers.
bool AppOpenRouter::CanShowAOA() {
    const bool canShow = GetCanShow();
    SetCanShowAOA(canShow);
    return canShow;
}

bool AppOpenRouter::IsInterstitialAdReady() const {
    return _admobInterstitialAppOpen && _admobInterstitialAppOpen->IsReady();
}

void AppOpenRouter::OnAppStateChanged(platform::AppState state) {
    Log::Info("AppOpen: App State changed to : {}", engine::EnumName(state));
    try {
        if (state == platform::AppState::Foreground && !isFirst && CanShowAOA()) {
            // When no ad is ready, this return only loads one, which a later return can show.
            ShowAppOpenAd();
        }
    } catch (const std::exception& error) {
        Log::Error("OnAppStateChanged show ad error: {}", error.what());
    }
}

// In these handlers, what the interstitial's wrapper has reported is not reported again.

void AppOpenRouter::OnAdFullScreenContentFailed(AdType adType, Unit adUnitId,
                                                const platform::AdError& /*error*/) {
    // An interstitial needs no more than the flag: its wrapper has already run its completion in
    // EndShow, and the overlay and _onAdClosed belong to app-open shows.
    _isClosed = true;
    if (adType == AdType::appOpenAd) {
        TVKAdTracking::OnAdShowFailed(RouterNetwork, adType, adUnitId);
        EndAppOpenShow();
    }
}

void AppOpenRouter::OnAdFullScreenContentClosed(AdType adType, Unit adUnitId) {
    Log::Info("OnAdFullScreenContentClosed");
    _isClosed = true;
    if (adType == AdType::appOpenAd) {
        TVKAdTracking::OnAdHidden(RouterNetwork, adType, adUnitId);
        EndAppOpenShow();
    }
}

void AppOpenRouter::OnAdFullScreenContentOpened(AdType adType, Unit adUnitId) {
    if (adType == AdType::appOpenAd) {
        TVKAdTracking::OnAdShowSuccess(RouterNetwork, adType, adUnitId);
    }
}

void AppOpenRouter::OnAdClicked(AdType adType, Unit adUnitId) {
    TVKAdTracking::OnAdClick(RouterNetwork, adType, adUnitId);
}

void AppOpenRouter::OnAdPaid(AdType adType, Unit adUnitId,
                             const std::optional<platform::AdValue>& adValue) {
    if (!adValue) {
        return;
    }
    const TrackingSources sources{.getTargetLevel = {this, &AppOpenRouter::GetTargetLevel},
                                  .getGroup = {this, &AppOpenRouter::GetGroup},
                                  .getSubGroup = {this, &AppOpenRouter::GetSubGroup},
                                  .getUserType = {this, &AppOpenRouter::GetUserType}};
    // The interstitial's wrapper has sent its revenue before this is called, so only app-open
    // revenue is sent here; a second report would count it twice. The impression is logged for
    // both.
    if (adType == AdType::appOpenAd) {
        TVKAdTracking::OnAdRevenuePaid(RouterNetwork, adType, adUnitId,
                                       AdmobMediationTracking::GetAdmobRevenue(*adValue));
        AdmobMediationTracking::LogImpression(_admobAppOpen->GetAppOpenAd(), adValue, adUnitId,
                                              sources);
    } else {
        AdmobMediationTracking::LogImpression(_admobInterstitialAppOpen->GetInterstitialAd(),
                                              adValue, adUnitId, sources);
    }
}

} // namespace tvk
