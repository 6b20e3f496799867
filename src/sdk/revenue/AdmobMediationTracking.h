#pragma once

#include "sdk/revenue/AdmobImpression.h"

namespace tvk {

// The older tracker, which the SDK's ad modules use: it passes what an AdMob ad earned to Firebase
// and the backend, but not to AppsFlyer. A missing ad or value reports nothing.
class AdmobMediationTracking final {
public:
    static void LogImpression(const platform::AppOpenAd* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources);
    static void LogImpression(const platform::BannerView* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources);
    static void LogImpression(const platform::InterstitialAd* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources);
    static void LogImpression(const platform::RewardedAd* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources);
    static void LogImpression(const platform::RewardedInterstitialAd* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources);
    static void LogImpressionCollapsibleBanner(const platform::BannerView* ad,
                                               const PaidValue& adValue,
                                               const std::string& adUnitId,
                                               const TrackingSources& sources);
    static void LogImpressionBanner300x250(const platform::BannerView* ad, const PaidValue& adValue,
                                           const std::string& adUnitId,
                                           const TrackingSources& sources);

    // Divides in single precision, and reports carry that rounding.
    static double GetAdmobRevenue(const platform::AdValue& adValue);

private:
    friend class AdmobNativeAdTracking;

    static void Report(AdmobAdKind kind, const platform::AdMobAd* ad, const PaidValue& adValue,
                       const std::string& adUnitId, const TrackingSources& sources);
    // The place of a sink that this app does not carry.
    static void LogAdjustImpression(const AdmobImpression& /*impression*/) {}
};

} // namespace tvk
