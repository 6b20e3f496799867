/*
 * Takes an app's ad requests, holds back those that come too fast, and raises the rest as events
 * that AdsCoordinator answers. Initialize builds the mediation presenter, puts a coordinator on
 * the same object and binds both presenters to it. The public methods call EnsureInitialized
 * first, so they also work before the scene has run OnCreated. Readiness is asked of the
 * presenters directly, without the events or the cooldown.
 */
#include "sdk/ads/facade/TVKAdManager.h"

#include "engine/scene/Object.h"
#include "sdk/ads/AdsEvents.h"
#include "sdk/ads/TVKAdManagerTracking.h"
#include "sdk/ads/facade/AdsCoordinator.h"
#include "sdk/ads/inhouse/AdInhouseController.h"

namespace tvk {

using engine::Callback;

bool TVKAdManager::IsRewardVideoAdsReady() {
    EnsureInitialized();
    if (!_coordinator) {
        return false;
    }
    try {
        IAdInhousePresenter* inhouse = _coordinator->GetInhousePresenter();
        // In-house is asked first, and mediation only if that says no. The in-house presenter may
        // be null, while _presenter is set once initialization has succeeded.
        return (inhouse && inhouse->IsVideoRewardAdsReady()) || _presenter->IsVideoRewardAdsReady();
    } catch (const std::exception& error) {
        TVKAdManagerTracking::Report("mgr_is_reward_video_ready_ex",
                                     "[TVKAdManager] IsRewardVideoAdsReady: ", error);
        return false;
    }
}

bool TVKAdManager::IsInterstitialReady() {
    EnsureInitialized();
    if (!_coordinator) {
        return false;
    }
    try {
        IAdInhousePresenter* inhouse = _coordinator->GetInhousePresenter();
        return (inhouse && inhouse->IsInterstitialAdsReady()) ||
               _presenter->IsInterstitialAdsReady();
    } catch (const std::exception& error) {
        TVKAdManagerTracking::Report("mgr_is_interstitial_ready_ex",
                                     "[TVKAdManager] IsInterstitialReady: ", error);
        return false;
    }
}

bool TVKAdManager::CanShowAds(const std::string& /*adsName*/) {
    EnsureInitialized();
    return true;
}

void TVKAdManager::ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed,
                                Callback<> onShowFail, Callback<> onThrottleError) {
    EnsureInitialized();
    // The cooldown is spent on the request, not on a show: a request that finds no ad still starts
    // the wait. Videos and interstitials keep separate times, so one does not hold back the other.
    if (TryConsumeAdShowCooldown(_lastVideoAdShowRequestRealtime, minSecondsBetweenVideoAdShows,
                                 onThrottleError, "Video reward")) {
        AdsEvents::RaiseVideoAdRequested(onUserEarnedReward, onAdClosed, onShowFail);
    }
}

void TVKAdManager::ShowInterstitial(Callback<> onShowCompleted, Callback<> onAdClosed,
                                    Callback<> onShowFail, Callback<> onThrottleError) {
    EnsureInitialized();
    if (TryConsumeAdShowCooldown(_lastInterstitialAdShowRequestRealtime,
                                 minSecondsBetweenInterstitialAdShows, onThrottleError,
                                 "Interstitial")) {
        AdsEvents::RaiseInterstitialRequested(onShowCompleted, onAdClosed, onShowFail);
    }
}

void TVKAdManager::AddAdOutHouseController(engine::Ref<IAdsInterface> controller) {
    EnsureInitialized();
    _presenter->AddAdOutHouseController(std::move(controller));
}

void TVKAdManager::EnsureInitialized() {
    if (_isInitialized) {
        return;
    }
    try {
        Initialize();
    } catch (const std::exception& error) {
        TVKAdManagerTracking::Report("mgr_init_ex", "[TVKAdManager] EnsureInitialized: ", error);
        // The flag below stays false after a failure, so the next call tries again. Initialize
        // then starts with a new presenter and an empty list of sources.
        throw;
    }
    _isInitialized = true;
}

void TVKAdManager::Initialize() {
    if (!adOuthouseView) {
        adOuthouseView = Owner().GetOrAdd<AdOuthouseView>();
    }
    _presenter = std::make_unique<AdOuthousePresenter>(adOuthouseView, AdOuthouseModel());
    _coordinator = Owner().GetOrAdd<AdsCoordinator>();
    // GetPresenter creates the in-house presenter on demand, so it does not matter whether that
    // controller has had its OnCreated yet.
    _coordinator->Bind(adInhouseController ? &adInhouseController->GetPresenter() : nullptr,
                       _presenter.get());
    _presenter->Initialize();
    for (IAdsInterface* controller : Owner().GetAllInChildren<IAdsInterface>()) {
        // The in-house controller is an IAdsInterface too, but it reaches the coordinator through
        // Bind. Listed here as well, it would be asked a second time as a mediation source.
        if (!dynamic_cast<AdInhouseController*>(controller)) {
            _presenter->AddAdOutHouseController(controller);
        }
    }
}

bool TVKAdManager::TryConsumeAdShowCooldown(double& last, float minSeconds,
                                            const Callback<>& onThrottleError,
                                            std::string_view label) {
    const double now = engine::Time::Real();
    // With a minimum of 2 and a last request at 10.0, one at 11.5 is refused and one at 12.0
    // passes. The first request passes whatever the minimum, as last starts at minus infinity and
    // the difference is infinite.
    if (minSeconds > now - last) {
        engine::Log::Warning("Spam click blocked! Vui lòng đợi {0} giây để thao tác tiếp. [{1}]",
                             minSeconds, label);
        onThrottleError();
        return false;
    }
    // Set only when the request passes, so repeated clicks during the wait do not make it longer.
    last = now;
    return true;
}

void CustomAdsController::OnFirstFrame() {
    // The base class has to run here, as this override replaces its first-frame step.
    TVKAdManager::OnFirstFrame();
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = this;
    Owner().KeepAcrossScenes();
}

} // namespace tvk
