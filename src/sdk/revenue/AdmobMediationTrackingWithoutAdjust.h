/*
 * Declares one entry point for each of four AdMob ad formats, told apart by pointer type, with a
 * shared private method behind them.
 */
#pragma once

#include "sdk/revenue/AdmobImpression.h"

namespace tvk {

// Passes what an AdMob ad earned to Firebase, AppsFlyer and the backend. A missing ad or value
// reports nothing.
class AdmobMediationTrackingWithoutAdjust final {
public:
    static void LogImpression(const platform::AppOpenAd* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources,
                              const std::string& placement);
    static void LogImpression(const platform::BannerView* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources,
                              const std::string& placement);
    static void LogImpression(const platform::InterstitialAd* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources,
                              const std::string& placement);
    static void LogImpression(const platform::RewardedAd* ad, const PaidValue& adValue,
                              const std::string& adUnitId, const TrackingSources& sources,
                              const std::string& placement);

    // Public because the tracker for native ads builds its own impression and calls this for the
    // amount, which keeps the conversion the same in both.
    static double GetAdmobRevenue(const platform::AdValue& adValue);

private:
    // Takes the ad as its base type so that one body serves all the overloads; the kind has to
    // come from the caller.
    static void Report(AdmobAdKind kind, const platform::AdMobAd* ad, const PaidValue& adValue,
                       const std::string& adUnitId, const TrackingSources& sources,
                       const std::string& placement);
};

} // namespace tvk
