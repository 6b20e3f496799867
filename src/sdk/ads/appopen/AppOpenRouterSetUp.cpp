/*
 * Builds the router's ads from the SDK settings, wires their events to the router and runs the
 * start-up work. GetAdSettingTVK runs on creation, so that the wrappers exist when the first frame
 * starts two independent tasks: one waits for the configuration, the other for AdMob before it
 * preloads. Either may finish first. An ad kind with no unit in the settings gets no wrapper, and
 * its pointer stays null.
 */
#include "sdk/ads/appopen/AppOpenRouter.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "sdk/ads/admob/AdmobAdsRouterSettingsHelper.h"
#include "sdk/ads/admob/AdmobLibrary.h"
#include "sdk/ads/admob/AdmobStartUp.h"
#include "sdk/client/TVKClientBase.h"
#include "sdk/client/TVKInitialization.h"

namespace tvk {

using platform::AdMob;

void AppOpenRouter::OnFirstFrame() {
    SetOverlayShown(false);
    // Comes before the preload and the test below, as both depend on _isNewUser, which starts out
    // true.
    CheckIsNewUser();
    StartTask(LoadTVKConfig());
    PreLoadAd();
    if (AdMob* library = platform::Service<AdMob>::Get()) {
        library->onAppStateChanged.Add({this, &AppOpenRouter::OnAppStateChanged});
    }
    admob::RaiseEventsOnMainThread();
    if (_isNewUser) {
        InitOtherMediationSdk();
    }
}

void AppOpenRouter::OnDestroyed() {
    CancelOpenAppAdLoadingWait();
    if (AdMob* library = platform::Service<AdMob>::Get()) {
        // Built from the same object and method as in OnFirstFrame, so that it matches the handler
        // added there.
        library->onAppStateChanged.Remove({this, &AppOpenRouter::OnAppStateChanged});
    }
}

void AppOpenRouter::GetAdSettingTVK() {
    const TVKSettings* settings = TVKInitialization::TvkSettings();
    if (!settings) {
        return;
    }
    if (const auto* unit = settings->GetAdmobAdUnit("AppOpen")) {
        SetupAppOpenAd(unit->adUnitId);
    }
    std::vector<std::string> ids = AdmobAdsRouterSettingsHelper::ResolveInterOpenFromTvkSettings();
    // The single legacy unit counts only when the newer settings give no ids; the two are not
    // mixed.
    if (ids.empty()) {
        if (const auto* legacyUnit = settings->GetAdmobAdUnit("InterAppOpen")) {
            AdmobAdsRouterSettingsHelper::AppendUnique(ids, legacyUnit->adUnitId);
        }
    }
    SetupInterstitial(ids);
}

void AppOpenRouter::SetupAppOpenAd(const std::string& adUnitId) {
    // Puts the ad type and the unit id in front of the event's own arguments, so a paid event with
    // a value arrives as OnAdPaid(appOpenAd, adUnitId, value). Calls through these member pointers
    // stay virtual, so a subclass's override is the one that runs.
    const auto to = [&](auto handler) {
        return std::bind_front(handler, this, AdType::appOpenAd, adUnitId);
    };
    _admobAppOpen = std::make_unique<AdmobAppOpen>(adUnitId);
    AdmobAppOpen& ad = *_admobAppOpen;
    ad.SetEventOnAdOnAdPaid({this, to(&AppOpenRouter::OnAdPaid)});
    ad.SetEventOnAdClicked({this, to(&AppOpenRouter::OnAdClicked)});
    ad.SetEventOnAdImpressionRecorded({this, to(&AppOpenRouter::OnAdImpressionRecorded)});
    ad.SetEventOnAdFullScreenContentOpened({this, to(&AppOpenRouter::OnAdFullScreenContentOpened)});
    ad.SetEventOnAdFullScreenContentClosed({this, to(&AppOpenRouter::OnAdFullScreenContentClosed)});
    ad.SetEventOnAdFullScreenContentFailed({this, to(&AppOpenRouter::OnAdFullScreenContentFailed)});
}

void AppOpenRouter::SetupInterstitial(const std::vector<std::string>& adUnitIds) {
    if (adUnitIds.empty()) {
        return;
    }
    // Binds no id, unlike the app-open case: a waterfall can have several units, and each unit
    // callback passes its own id first.
    const auto to = [&](auto handler) {
        return std::bind_front(handler, this, AdType::interstitial);
    };
    _admobInterstitialAppOpen = std::make_unique<AdmobInterstitialAppOpen>(adUnitIds);
    _admobInterstitialAppOpen->SetUnitCallbacks({
        .onAdPaid = {this, to(&AppOpenRouter::OnAdPaid)},
        .onAdClicked = {this, to(&AppOpenRouter::OnAdClicked)},
        .onAdImpressionRecorded = {this, to(&AppOpenRouter::OnAdImpressionRecorded)},
        .onAdFullScreenContentOpened = {this, to(&AppOpenRouter::OnAdFullScreenContentOpened)},
        .onAdFullScreenContentClosed = {this, to(&AppOpenRouter::OnAdFullScreenContentClosed)},
        .onAdFullScreenContentFailed = {this, to(&AppOpenRouter::OnAdFullScreenContentFailed)},
    });
}

void AppOpenRouter::CheckIsNewUser() {
    // The answer is kept for this run before the key is overwritten.
    _isNewUser = TVKAdmobInitialization::IsNewUser();
    engine::Prefs::SetInt(TVKAdmobInitialization::NewUserKey, 0);
    engine::Prefs::Flush();
}

engine::Task AppOpenRouter::LoadTVKConfig() {
    // This wait has no time limit. Until it ends, _admobConfig is empty and the launch bar uses
    // its default delay.
    co_await engine::Until(
        [] { return TVKClientBase::GetInstance() && TVKClientBase::GetCurrentConfig(); });
    LoadTVKConfig(*TVKClientBase::GetCurrentConfig());
}

void AppOpenRouter::LoadTVKConfig(const ConfigResponse& config) {
    try {
        const std::optional<std::string> section = AdmobConfig::FindSection(config.data);
        if (!section) {
            return;
        }
        // Assigned only once parsing has succeeded, so bad JSON leaves _admobConfig as it was.
        _admobConfig = engine::FromJson<AdmobConfig>(*section);
    } catch (const engine::JsonError& error) {
        engine::Log::Error("[AppOpenRouter] Cannot read admobConfig: {}", error.what());
        return;
    }
    if (_admobInterstitialAppOpen) {
        _admobInterstitialAppOpen->SetCanShow(_admobConfig->canShowInterAppOpen);
    }
}

engine::Task AppOpenRouter::PreloadOnceAdmobIsUp() {
    co_await engine::Until(
        [] { return TVKAdmobInitialization::GetAdmobInitializationStatus().has_value(); });
    if (_admobAppOpen && _admobAppOpen->CanPreload()) {
        _admobAppOpen->LoadAd();
    }
    AdmobInterstitialAppOpen* interstitial = _admobInterstitialAppOpen.get();
    // A new player gets no interstitial here, and the router loads none elsewhere, so their launch
    // falls to the app-open ad or to none. The app-open ad above has no such condition.
    if (interstitial && interstitial->CanShow() && !_isNewUser && interstitial->CanPreload()) {
        interstitial->LoadAd();
    }
}

} // namespace tvk
