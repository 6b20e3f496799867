/*
 * Loads and shows app-open ads one at a time through a single shared instance. A loaded ad waits
 * in _appOpenAd; while it is on screen _showingAd refers to it too, so that a successor can be
 * loaded without destroying it. The ad's events are passed on to this object's own, and some of
 * them also end the show or start the next load. Init must come first, since Instance gives null
 * until then.
 */
#include "sdk/ads/appopen/AdmobAppOpen.h"

#include "engine/log/Log.h"
#include "sdk/ads/admob/AdmobLibrary.h"
#include "sdk/analytics/TVKAdTracking.h"

namespace tvk {
namespace {

using engine::Log;
using platform::AdError;
using platform::AppOpenAd;

constexpr AdPlatform Network = AdPlatform::GoogleMobileAds;

// Made at first use, so that it goes before whatever its destructor needs.
std::unique_ptr<AdmobAppOpen>& SharedInstance() {
    static std::unique_ptr<AdmobAppOpen> instance;
    return instance;
}

void Destroy(AppOpenAd& ad) {
    Log::Info("Destroying app open ad.");
    ad.Destroy();
}

} // namespace

AdmobAppOpen::~AdmobAppOpen() {
    // DestroyAd spares an ad that is on screen, so that one is destroyed separately below.
    DestroyAd();
    if (_showingAd) {
        Destroy(*_showingAd);
    }
}

void AdmobAppOpen::Init(const std::string& adUnitId) {
    // A second Init changes nothing: the first instance and its ad unit id stay.
    if (SharedInstance()) {
        Log::Error("InterstitialFirstLaunch is existed!");
        return;
    }
    SharedInstance() = std::make_unique<AdmobAppOpen>(adUnitId);
}

AdmobAppOpen* AdmobAppOpen::Instance() {
    return SharedInstance().get();
}

void AdmobAppOpen::LoadAd() {
    if (_isLoading || IsReady()) {
        return;
    }
    if (_adUnitId.empty()) {
        Log::Error("_adUnitId is Empty. Please call SetAdUnitId");
        return;
    }
    Log::Info("AppOpen: Start Load");
    // Must be set before the request. Without the ad library OnLoadEnded runs inside admob::Load,
    // and a flag set afterwards would stay true and block later loads.
    _isLoading = true;
    TVKAdTracking::LoadAd(Network, AdType::appOpenAd, _adUnitId);
    DestroyAd();
    admob::Load(_adUnitId,
                platform::AdMob::LoadCallback<AppOpenAd>(this, &AdmobAppOpen::OnLoadEnded));
}

void AdmobAppOpen::OnLoadEnded(std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error) {
    _isLoading = false;
    // A load that brings neither an ad nor an error counts as failed too. No retry is queued here;
    // the next load waits for another call of LoadAd.
    if (error || !ad) {
        Log::Info("AppOpen: Load failed");
        TVKAdTracking::OnAdLoadFailed(Network, AdType::appOpenAd, _adUnitId);
        if (error) {
            Log::Error("AppOpen: ad failed to load an ad with error : {}", error->ToString());
        } else {
            Log::Error(
                "Unexpected error: App open ad load event fired with  null ad and null error.");
        }
        return;
    }
    Log::Info("AppOpen: Load Success");
    TVKAdTracking::OnAdLoaded(Network, AdType::appOpenAd, _adUnitId);
    RegisterEvents(*ad);
    Log::Info("App open ad loaded with response : {}",
              ad->ResponseInfo().value_or(platform::AdResponseInfo()).description);
    _appOpenAd = std::move(ad);
}

void AdmobAppOpen::ShowAd(engine::Callback<> executeFinishCallBack) {
    if (!CanShow()) {
        executeFinishCallBack();
        return;
    }
    // The caller is released first, and the load serves a later show.
    if (!IsReady()) {
        executeFinishCallBack();
        LoadAd();
        return;
    }
    // The local pointer keeps the ad alive throughout Show, even if an event raised in the
    // meantime makes EndShow clear both members.
    const std::shared_ptr<AppOpenAd> ad = _showingAd = _appOpenAd;
    try {
        ad->Show();
    } catch (const std::exception&) {
        // The owner can tell from IsShowing.
        _showingAd.reset();
    }
    // Runs as soon as Show has returned or thrown; it is not tied to the ad being closed.
    executeFinishCallBack();
}

void AdmobAppOpen::DestroyAd() {
    const std::shared_ptr<AppOpenAd> ad = std::exchange(_appOpenAd, nullptr);
    // An ad on screen only leaves _appOpenAd here, and EndShow destroys it later.
    if (ad && ad != _showingAd) {
        Destroy(*ad);
    }
}

const AppOpenAd* AdmobAppOpen::GetAppOpenAd() const {
    return _showingAd ? _showingAd.get() : _appOpenAd.get();
}

void AdmobAppOpen::RegisterEvents(AppOpenAd& ad) {
    const auto onPaid = [this](const std::optional<platform::AdValue>& value) {
        OnAdPaid.Raise(value);
        // The ad that has just paid may still be on screen, so this relies on DestroyAd sparing
        // it.
        LoadAd();
    };
    // The ad is captured as a bare reference: a shared pointer kept in the ad's own events would
    // keep the ad alive through itself.
    const auto onClosed = [this, &ad] {
        EndShow(ad);
        OnAdFullScreenContentClosed.Raise();
    };
    const auto onDisplayFailed = [this, &ad](const AdError& error) {
        // The show is ended before listeners hear of the failure, so GetAppOpenAd no longer gives
        // them the failed ad.
        EndShow(ad);
        OnAdFullScreenContentFailed.Raise(error);
        LoadAd();
    };
    ad.onPaid.Add({this, onPaid});
    ad.onImpression.Add({this, [this] { OnAdImpressionRecorded.Raise(); }});
    ad.onClicked.Add({this, [this] { OnAdClicked.Raise(); }});
    ad.onOpened.Add({this, [this] { OnAdFullScreenContentOpened.Raise(); }});
    ad.onClosed.Add({this, onClosed});
    ad.onDisplayFailed.Add({this, onDisplayFailed});
}

void AdmobAppOpen::EndShow(AppOpenAd& ad) {
    // Destroy comes first because the resets below may free the ad. Each slot is compared before
    // it is emptied, since _appOpenAd may already hold a successor.
    Destroy(ad);
    if (_showingAd.get() == &ad) {
        _showingAd.reset();
    }
    if (_appOpenAd.get() == &ad) {
        _appOpenAd.reset();
    }
}

} // namespace tvk
