/*
 * Passes calls on to the platform's AdMob service, which is looked up afresh each time. Without
 * the service a load ends in an error, and the request for main-thread events does nothing.
 */
#include "sdk/ads/admob/AdmobLibrary.h"

namespace tvk::admob {
namespace {

using platform::AdMob;

void LoadWith(auto load, const std::string& adUnitId, const auto& onDone) {
    if (AdMob* library = platform::Service<AdMob>::Get()) {
        (library->*load)(adUnitId, onDone);
    } else {
        // This runs inside the caller's own Load call, so the caller must have set its loading
        // state before asking.
        onDone(nullptr, platform::AdError{.message = "This device has no Google Mobile Ads"});
    }
}

} // namespace

void RaiseEventsOnMainThread() {
    if (AdMob* library = platform::Service<AdMob>::Get()) {
        library->RaiseEventsOnMainThread();
    }
}

void Load(const std::string& adUnitId, AdMob::LoadCallback<platform::AppOpenAd> onDone) {
    LoadWith(&AdMob::LoadAppOpen, adUnitId, onDone);
}

void Load(const std::string& adUnitId, AdMob::LoadCallback<platform::InterstitialAd> onDone) {
    LoadWith(&AdMob::LoadInterstitial, adUnitId, onDone);
}

void Load(const std::string& adUnitId, AdMob::LoadCallback<platform::RewardedAd> onDone) {
    LoadWith(&AdMob::LoadRewarded, adUnitId, onDone);
}

} // namespace tvk::admob
