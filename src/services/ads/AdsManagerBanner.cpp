/*
 * Keeps one MAX banner in line with what the game asked for and what the rules currently allow.
 * The wish, the load state and the visible state are separate flags, so a banner asked for too
 * early appears later without another request. Load results, the unlock timer, tutorial steps and
 * app open ads lead back to CanPresentBanner, which decides whether it is shown or hidden. A
 * failed load discards the view and schedules its creation again.
 */
#include "data/save/StaticVariables.h"
#include "engine/values/Text.h"
#include "foundation/tools/ZORDebug.h"
#include "platform/AdMediation.h"
#include "sdk/analytics/TVKAdTracking.h"
#include "sdk/revenue/MaxMediationTrackingWithoutAdjust.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsManager.h"
#include "services/tracking/TrackingManager.h"
#include "ui/main/GamePlayUI.h"

using platform::MediatedBanners;
using tvk::TVKAdTracking;

namespace {

constexpr auto BannerNetwork = tvk::AdPlatform::Applovin;
constexpr auto BannerKind = tvk::AdType::banner;

MediatedBanners& Banners() {
    return ads::Mediation().Banners();
}

// The main screen may not exist at this moment, in which case there is no frame to lay out.
void RefreshBannerFrame() {
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->RefreshBannerFrameLayout();
    }
}

} // namespace

// Although const, this stores the unlock: with BannerUnlockTime at 120, the first call after the
// timers reach 120 seconds sets the lifetime flag, and from then on the timers are not consulted.
bool AdsManager::IsBannerSessionUnlocked() const {
    if (!StaticVariables::IsBannerUnlockedLifetime() && _timersAnchored &&
        IsTimersElapsedAtLeast(static_cast<float>(RemoteConfig::Values().BannerUnlockTime))) {
        StaticVariables::SetIsBannerUnlockedLifetime(true);
    }
    return StaticVariables::IsBannerUnlockedLifetime();
}

// Says whether the banner may be seen, not whether it has loaded; IsBannerVisible adds that
// condition.
bool AdsManager::CanPresentBanner() const {
    return _bannerRequestedVisible && CanLoadBannerForSession() && IsBannerSessionUnlocked() &&
           !IsNonRewardAdsDisabled() && !_bannerSuppressedByAppOpen;
}

bool AdsManager::IsBannerVisible() const {
    return _bannerIsLoaded && CanPresentBanner();
}

// False means not visible now, but the request is remembered, and a later load or refresh can
// still show the banner.
bool AdsManager::ShowBanner(std::string_view placement) {
    _bannerRequestedVisible = true;
    _bannerPlacement = ads::NormalizePlacement(placement, ads::BannerPlacement);
    // A show result is owed only when ads are possible at all. A paid impression settles it as
    // success and used-up retries settle it as failure.
    _bannerShowResultPending = !IsNonRewardAdsDisabled() && CanLoadBannerForSession();
    if (!CanLoadBannerForSession()) {
        LogBannerSkip("session_not_allowed");
        HideMaxBannerInternal();
        return false;
    }

    // Runs before the check below because it anchors the timers on which the unlock depends.
    ScheduleFirstSessionBannerRefresh();
    // The unlock is not required for creation, so a banner can already load while it is still
    // locked.
    CreateMaxBannerIfNeeded();
    if (!_bannerCreated || !CanPresentBanner()) {
        LogBannerSkip("cannot_present");
        HideMaxBannerInternal();
        return false;
    }

    // A banner created for an earlier request still carries the old placement, so it is updated
    // before showing.
    Banners().SetPlacement(_maxBannerAndroid, _bannerPlacement);
    if (!ShowMaxBannerInternal()) {
        LogBannerSkip(_bannerIsLoaded ? "show_internal_failed" : "not_loaded_yet");
        return false;
    }
    ZORDebug::LogFormat("[Ads][Diag] Show Banner OK placement={0} trackingVisible={1}",
                        _bannerPlacement, _bannerTrackingVisible);
    return true;
}

// Keeps the loaded view for a later ShowBanner, whereas DestroyBanner discards it and stops its
// retries.
void AdsManager::HideBanner() {
    _bannerRequestedVisible = false;
    HideMaxBannerInternal();
}

void AdsManager::DestroyBanner() {
    _bannerRequestedVisible = false;
    DestroyMaxBannerInternal();
}

// Restarts the wait for the unlock: an unlocked session is refreshed at once, a running timer is
// awaited, and without an anchored timer only the frame layout is updated.
void AdsManager::ScheduleFirstSessionBannerRefresh() {
    _firstSessionBannerDelayTask.Stop();
    if (!CanLoadBannerForSession()) {
        RefreshBannerFrame();
        return;
    }
    TryAnchorGameplayTimers();
    if (IsBannerSessionUnlocked()) {
        RefreshBannerVisibility();
    } else if (_timersAnchored) {
        _firstSessionBannerDelayTask = StartTask(RefreshBannerWhenUnlocked());
    } else {
        RefreshBannerFrame();
    }
}

engine::Task AdsManager::RefreshBannerWhenUnlocked() {
    co_await engine::Until([&] { return IsBannerSessionUnlocked(); });
    RefreshBannerVisibility();
}

void AdsManager::OnTutorialStepCompleted(EventName /*event*/, const std::any& /*payload*/) {
    RefreshBannerVisibility();
}

// Applies the current rules without touching the remembered request, so a banner hidden here can
// return on a later refresh.
void AdsManager::RefreshBannerVisibility() {
    if (CanPresentBanner()) {
        CreateMaxBannerIfNeeded();
        ShowMaxBannerInternal();
    } else {
        if (_bannerRequestedVisible) {
            LogBannerSkip("refresh_hide");
        }
        HideMaxBannerInternal();
    }
    RefreshBannerFrame();
}

void AdsManager::CreateMaxBannerIfNeeded() {
    if (_isDisposed || !CanLoadBannerForSession() || _bannerCreated || _bannerIsLoading ||
        StaticVariables::IsRemoveAds() || engine::IsBlank(_maxBannerAndroid)) {
        return;
    }
    // Both flags are set before the SDK is called, so a nested or repeated call returns early
    // instead of creating a second view.
    _bannerCreated = true;
    _bannerIsLoading = true;
    TVKAdTracking::LoadAd(BannerNetwork, BannerKind, _maxBannerAndroid);
    Banners().Create(_maxBannerAndroid,
                     {.position = MediatedBanners::Position::BottomCentre, .isAdaptive = false});
    Banners().SetPlacement(_maxBannerAndroid, _bannerPlacement);
    Banners().SetBackgroundColor(_maxBannerAndroid, engine::Color::Black());
    // A new view starts hidden; only ShowMaxBannerInternal makes it visible, after loading and the
    // rules allow it.
    Banners().Hide(_maxBannerAndroid);
}

bool AdsManager::ShowMaxBannerInternal() {
    if (!_bannerCreated || !_bannerIsLoaded) {
        return false;
    }
    // Already visible counts as success, without tracking the same appearance twice.
    if (_bannerTrackingVisible) {
        return true;
    }
    try {
        TVKAdTracking::OnAdShow(BannerNetwork, BannerKind, _maxBannerAndroid);
        Banners().Show(_maxBannerAndroid);
        // Set only after Show returns. If it throws, the flag stays false and a later refresh
        // tries again.
        _bannerTrackingVisible = true;
        TVKAdTracking::OnAdShowSuccess(BannerNetwork, BannerKind, _maxBannerAndroid);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Fault(typeid(AdsManager), error);
        TVKAdTracking::OnAdShowFailed(BannerNetwork, BannerKind, _maxBannerAndroid);
        return false;
    }
}

void AdsManager::HideMaxBannerInternal() {
    if (!_bannerCreated) {
        return;
    }
    // The hide event is tracked only when a visible banner goes away, while the SDK is told to
    // hide on every call.
    if (std::exchange(_bannerTrackingVisible, false)) {
        TVKAdTracking::OnAdHidden(BannerNetwork, BannerKind, _maxBannerAndroid);
    }
    Banners().Hide(_maxBannerAndroid);
}

void AdsManager::DestroyMaxBannerInternal() {
    // A retry left running would create the banner again after its destruction.
    _bannerRetryTask.Stop();
    // Read before DiscardBannerView resets the flag, otherwise the hide event would be lost.
    if (_bannerTrackingVisible) {
        TVKAdTracking::OnAdHidden(BannerNetwork, BannerKind, _maxBannerAndroid);
    }
    DiscardBannerView();
}

void AdsManager::DiscardBannerView() {
    _bannerIsLoading = false;
    _bannerIsLoaded = false;
    _bannerTrackingVisible = false;
    if (std::exchange(_bannerCreated, false)) {
        Banners().Destroy(_maxBannerAndroid);
    }
}

void AdsManager::OnBannerLoaded() {
    _bannerIsLoading = false;
    _bannerIsLoaded = true;
    _bannerRetryAttempt = 0;
    _bannerRetryTask.Stop();
    TVKAdTracking::OnAdLoaded(BannerNetwork, BannerKind, _maxBannerAndroid);
    // The rules may have changed during loading, for example through an app open ad, so they are
    // checked again.
    if (CanPresentBanner()) {
        ShowMaxBannerInternal();
    }
}

void AdsManager::OnBannerLoadFailed(const platform::AdError& error) {
    TVKAdTracking::OnAdLoadFailed(BannerNetwork, BannerKind, _maxBannerAndroid);
    engine::Log::Warning("[Ads][MAX][Banner] Load failed: {0}", error.ToString());
    // Has to come before the retry, because CreateMaxBannerIfNeeded refuses while the created or
    // loading flag is set.
    DiscardBannerView();
    // The pending result stays open while retries remain and is reported as failed once the
    // attempt counter reaches the limit.
    if (_bannerRetryAttempt >= _maxRetryAttempts) {
        CompleteBannerShowResult(false);
    }
    ScheduleRetry(_bannerRetryAttempt, _bannerRetryTask, &AdsManager::CreateMaxBannerIfNeeded);
}

void AdsManager::OnBannerClicked() {
    TVKAdTracking::OnAdClick(BannerNetwork, BannerKind, _maxBannerAndroid);
}

// Without ad info the revenue event is left out, but the impression is still logged under the
// resolved placement and the show result still succeeds.
void AdsManager::OnBannerRevenuePaid(const PaidAdInfo& adInfo) {
    if (adInfo) {
        TVKAdTracking::OnAdRevenuePaid(BannerNetwork, BannerKind, _maxBannerAndroid,
                                       adInfo->revenue);
    }
    const std::string placement = ResolveMaxPlacement(adInfo, _bannerPlacement);
    TrackingManager::LogAdImpression(AdsType::Banner, placement);
    CompleteBannerShowResult(true);
    tvk::MaxMediationTrackingWithoutAdjust::LogImpression(adInfo, "banner", &ads::GetTrackingLevel,
                                                          placement);
}

void AdsManager::CompleteBannerShowResult(bool success) {
    // Clearing the flag limits reporting to one result per ShowBanner; later impressions of the
    // refreshing banner find nothing pending.
    if (std::exchange(_bannerShowResultPending, false)) {
        TrackingManager::LogFirebaseAdShowResult(AdsType::Banner, ads::BannerPlacement, success);
    }
}
