/*
 * Holds at most one AdMob app open ad and carries it from request through display to replacement.
 * LoadAppOpen sends a request tagged with a generation number, OnAppOpenLoaded keeps or destroys
 * what arrives, and a kept ad gets handlers that pass its events to the shared full-screen code.
 * Once an ad closes, fails to display or throws while being shown, it is destroyed and the next
 * one is requested. The ad, its load time and its placement are reset together in
 * DestroyAppOpenAd.
 */
#include "data/save/StaticVariables.h"
#include "engine/time/WallClock.h"
#include "engine/values/Text.h"
#include "foundation/tools/ZORDebug.h"
#include "sdk/analytics/TVKAdTracking.h"
#include "sdk/revenue/AdmobMediationTrackingWithoutAdjust.h"
#include "services/ads/AdSupport.h"
#include "services/ads/FullScreenShowContext.h"

using engine::Log;
using engine::WallClock;
using tvk::TVKAdTracking;

namespace {

constexpr auto AdMobNetwork = tvk::AdPlatform::GoogleMobileAds;
constexpr auto AdMobKind = tvk::AdType::appOpenAd;
// An ad held this long counts as expired: one loaded at 08:00 UTC is dropped by the first
// availability check at or after 12:00.
const engine::TimeSpan AppOpenLifetime = engine::TimeSpan::FromHours(4);

// Asked before a request and again when its ad arrives, so an ad that became unwanted while
// loading is destroyed instead of kept.
bool IsAppOpenWanted() {
    return !ZORTool::StaticVariables::IsRemoveAds() && ads::IsAppOpenSwitchedOn();
}

} // namespace

std::string AdsManager::AppOpenAdUnit() const {
    return std::string(_adsTest ? platform::AdMob::SampleAppOpenUnit
                                : engine::Trim(_admobAppOpenAndroid));
}

// This query has a side effect: it destroys an expired ad, which also cancels the load state, and
// it does not request a replacement itself.
bool AdsManager::IsAppOpenAvailable() {
    if (_appOpenAd && WallClock::UtcNow() - _appOpenLoadedAtUtc >= AppOpenLifetime) {
        DestroyAppOpenAd();
    }
    return _appOpenAd && _appOpenAd->CanShow();
}

void AdsManager::LoadAppOpen() {
    const std::string unit = AppOpenAdUnit();
    // The on-screen check must come before IsAppOpenAvailable, because the latter would destroy an
    // expired ad even while the player is looking at it.
    if (_isDisposed || !_isAdMobInitialized || _appOpenIsLoading || !IsAppOpenWanted() ||
        ads::IsNativeAppOpenTier() || unit.empty() || IsAppOpenAdOnScreen() ||
        IsAppOpenAvailable()) {
        return;
    }
    // An ad still held here cannot be shown. This call also clears the loading flag, so it has to
    // run before the flag is set.
    DestroyAppOpenAd();
    _appOpenIsLoading = true;
    // The callback carries this number. If the request has number 6 and DestroyAppOpenAd runs
    // before the answer, the counter becomes 7 and the late answer no longer counts as current.
    const int generation = ++_appOpenLoadGeneration;
    TVKAdTracking::LoadAd(AdMobNetwork, AdMobKind, unit);
    const auto onLoaded = [this, generation](AppOpenAdPtr ad,
                                             const std::optional<platform::AdError>& error) {
        OnAppOpenLoaded(generation, std::move(ad), error);
    };
    ads::AdMob().LoadAppOpen(unit, {this, onLoaded});
}

// Such an ad cannot be shown again, but replacing it would lose its close and hold the game still.
bool AdsManager::IsAppOpenAdOnScreen() const {
    const ShowPtr show = GetActiveContext(AdsType::AppOpen);
    return _appOpenAd && show && show->HasStartedAd;
}

void AdsManager::OnAppOpenLoaded(int generation, AppOpenAdPtr ad,
                                 const std::optional<platform::AdError>& error) {
    // A stale answer must not clear the loading flag, since that flag may belong to a newer
    // request.
    const bool isCurrent = !_isDisposed && generation == _appOpenLoadGeneration;
    if (isCurrent) {
        _appOpenIsLoading = false;
    }
    if (isCurrent && ad && !error && IsAppOpenWanted()) {
        KeepAppOpenAd(std::move(ad));
        return;
    }
    // The ad is owned here and will not be stored: it is stale, unwanted or came with an error, so
    // it has to be destroyed.
    if (ad) {
        ad->Destroy();
    }
    // Only a failed current request is retried. An ad turned down because ads are no longer wanted
    // is not reported as a failure.
    if (isCurrent && (error || !ad)) {
        TVKAdTracking::OnAdLoadFailed(AdMobNetwork, AdMobKind, AppOpenAdUnit());
        Log::Warning("[Ads][AdMob][AppOpen] Load failed: {}", error ? error->message : "null ad");
        ScheduleRetry(_appOpenRetryAttempt, _appOpenRetryTask, &AdsManager::LoadAppOpen);
    }
}

void AdsManager::KeepAppOpenAd(AppOpenAdPtr ad) {
    _appOpenAd = std::move(ad);
    _appOpenLoadedAtUtc = WallClock::UtcNow();
    // Clicks and revenue are each tracked once per ad, so both marks start afresh with the new
    // one.
    _appOpenClickTracked = false;
    _appOpenPaidTracked = false;
    _appOpenRetryAttempt = 0;
    _appOpenRetryTask.Stop();
    AttachAppOpenEvents(*_appOpenAd);
    TVKAdTracking::OnAdLoaded(AdMobNetwork, AdMobKind, AppOpenAdUnit());
}

void AdsManager::AttachAppOpenEvents(platform::AppOpenAd& ad) {
    // An ad that has been replaced is no longer heard.
    const auto listen = [this, &ad](auto& event, auto handler) {
        // The source pointer is only compared by address, never dereferenced, so it may outlive
        // its ad. The variadic parameters let one filter serve events with and without details.
        const auto filter = [this, source = &ad, handler](const auto&... details) {
            if (!_isDisposed && source == _appOpenAd.get()) {
                (this->*handler)(details...);
            }
        };
        event.Add({this, filter});
    };
    listen(ad.onOpened, &AdsManager::OnAppOpenOpened);
    listen(ad.onClosed, &AdsManager::OnAppOpenClosed);
    listen(ad.onDisplayFailed, &AdsManager::OnAppOpenDisplayFailed);
    listen(ad.onImpression, &AdsManager::OnAppOpenImpression);
    listen(ad.onClicked, &AdsManager::OnAppOpenClicked);
    listen(ad.onPaid, &AdsManager::OnAppOpenPaid);
}

void AdsManager::OnAppOpenOpened() {
    TVKAdTracking::OnAdShowSuccess(AdMobNetwork, AdMobKind, AppOpenAdUnit());
    HandleFullScreenOpened(AdsType::AppOpen);
}

void AdsManager::OnAppOpenClosed() {
    TVKAdTracking::OnAdHidden(AdMobNetwork, AdMobKind, AppOpenAdUnit());
    // Dropping the ad first lets the reload through: the show may still be marked as started, but
    // with no ad held IsAppOpenAdOnScreen returns false.
    RecycleAppOpenAd();
    HandleFullScreenClosed(AdsType::AppOpen);
}

void AdsManager::OnAppOpenDisplayFailed(const platform::AdError& error) {
    TVKAdTracking::OnAdShowFailed(AdMobNetwork, AdMobKind, AppOpenAdUnit());
    Log::Warning("[Ads][AdMob][AppOpen] Display failed: {}", error.message);
    RecycleAppOpenAd();
    FailActiveShow(AdsType::AppOpen);
}

void AdsManager::OnAppOpenImpression() {
    HandleFullScreenImpression(AdsType::AppOpen);
}

void AdsManager::OnAppOpenClicked() {
    if (!std::exchange(_appOpenClickTracked, true)) {
        TVKAdTracking::OnAdClick(AdMobNetwork, AdMobKind, AppOpenAdUnit());
    }
}

void AdsManager::OnAppOpenPaid(const std::optional<platform::AdValue>& value) {
    using Tracker = tvk::AdmobMediationTrackingWithoutAdjust;
    // A missing value returns before the mark is set, so it does not use up the single revenue
    // report of this ad.
    if (!value || std::exchange(_appOpenPaidTracked, true)) {
        return;
    }
    const std::string unit = AppOpenAdUnit();
    TVKAdTracking::OnAdRevenuePaid(AdMobNetwork, AdMobKind, unit, Tracker::GetAdmobRevenue(*value));
    Tracker::LogImpression(_appOpenAd.get(), value, unit,
                           {.getTargetLevel = &ads::GetTrackingLevel}, _appOpenRevenuePlacement);
}

// The caller must have checked IsAppOpenAvailable, as the ad is dereferenced here. On an exception
// the show is already completed as failed when false is returned.
bool AdsManager::TryShowGoogleAppOpen(const ShowPtr& show) {
    try {
        // Set before Show, so that events raised during that call find the show already started.
        show->HasStartedAd = true;
        _appOpenRevenuePlacement = GetFullScreenPlacement(*show);
        BeginAppOpenPresentation(*show, false);
        TVKAdTracking::OnAdShow(AdMobNetwork, AdMobKind, AppOpenAdUnit());
        _appOpenAd->Show();
        ZORDebug::LogFormat("[Ads][Diag] Show AOA OK placement={0} splash={1}", show->Placement,
                            show->IsSplashAppOpen);
        return true;
    } catch (const std::exception& error) {
        ZORDebug::LogException(error);
        show->HasStartedAd = false;
        TVKAdTracking::OnAdShowFailed(AdMobNetwork, AdMobKind, AppOpenAdUnit());
        RecycleAppOpenAd();
        CompleteShowFailed(show);
        return false;
    }
}

void AdsManager::RecycleAppOpenAd() {
    DestroyAppOpenAd();
    LoadAppOpen();
}

void AdsManager::DestroyAppOpenAd() {
    _appOpenIsLoading = false;
    // Invalidates a request still in flight, even when no ad is held.
    ++_appOpenLoadGeneration;
    // The member is emptied before Destroy, so events raised by the destruction fail the source
    // check and are ignored.
    if (const AppOpenAdPtr ad = std::exchange(_appOpenAd, nullptr)) {
        ad->Destroy();
    }
    _appOpenRevenuePlacement.clear();
    _appOpenLoadedAtUtc = engine::DateTime::Min();
}
