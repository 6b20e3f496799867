#pragma once

#include "platform/AdMob.h"
#include "sdk/ads/admob/AdmobConfig.h"
#include "sdk/analytics/AdEnums.h"
#include "sdk/revenue/TrackingSources.h"

namespace tvk {

class AdmobAdsRouter;

// All that sets a rewarded ad apart from an interstitial, so that a controller is written once for
// both.
struct AdmobFormat {
    using Ad = platform::AdMobFullScreenAd;
    using Unit = const std::string&;

    static const AdmobFormat Reward;
    static const AdmobFormat Interstitial;

    // Tells one of TVKAdTracking's reports of this format.
    void Report(void (*report)(AdPlatform, AdType, Unit), Unit adUnitId) const {
        report(AdPlatform::GoogleMobileAds, adType, adUnitId);
    }

    AdType adType;

    // Words for the log.
    const char* name;
    const char* loadName;
    const char* retryMaxName;

    int AdmobConfig::*retryMax;
    int AdmobConfig::*timeoutSeconds;
    void (AdmobAdsRouter::*notifyClicked)();

    // The ad that these take must be one that `load` gave.
    void (*load)(Unit, platform::AdMob::LoadCallback<Ad> onDone);
    void (*show)(Ad&, engine::Callback<> onReward);
    void (*logImpression)(const Ad&, const platform::AdValue&, Unit, const TrackingSources&);

    void (*countNoAdUnitId)();
    void (*countTimeout)(Unit);
    void (*countInconsistent)(Unit);
    void (*countNotReady)();
    void (*countShowException)(Unit);
    void (*countDisplayFailed)(Unit);
};

} // namespace tvk
