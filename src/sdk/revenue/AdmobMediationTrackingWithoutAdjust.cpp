/*
 * Each public overload pairs its ad type with a kind constant and hands everything else to Report
 * unchanged. Report drops the call when the value or the ad's source is missing, converts the
 * micros to currency units and builds one impression. That impression goes to Firebase, AppsFlyer
 * and the backend in turn, so the three get the same revenue and currency. Nothing is kept between
 * calls.
 */
#include "sdk/revenue/AdmobMediationTrackingWithoutAdjust.h"

namespace tvk {

void AdmobMediationTrackingWithoutAdjust::LogImpression(const platform::AppOpenAd* ad,
                                                        const PaidValue& adValue,
                                                        const std::string& adUnitId,
                                                        const TrackingSources& sources,
                                                        const std::string& placement) {
    // The pointer's static type picks the overload and so the kind reported. A bare nullptr would
    // not compile, as it fits all the overloads equally well.
    Report(admob_kind::AppOpen, ad, adValue, adUnitId, sources, placement);
}

void AdmobMediationTrackingWithoutAdjust::LogImpression(const platform::BannerView* ad,
                                                        const PaidValue& adValue,
                                                        const std::string& adUnitId,
                                                        const TrackingSources& sources,
                                                        const std::string& placement) {
    Report(admob_kind::Banner, ad, adValue, adUnitId, sources, placement);
}

void AdmobMediationTrackingWithoutAdjust::LogImpression(const platform::InterstitialAd* ad,
                                                        const PaidValue& adValue,
                                                        const std::string& adUnitId,
                                                        const TrackingSources& sources,
                                                        const std::string& placement) {
    Report(admob_kind::Interstitial, ad, adValue, adUnitId, sources, placement);
}

void AdmobMediationTrackingWithoutAdjust::LogImpression(const platform::RewardedAd* ad,
                                                        const PaidValue& adValue,
                                                        const std::string& adUnitId,
                                                        const TrackingSources& sources,
                                                        const std::string& placement) {
    Report(admob_kind::Rewarded, ad, adValue, adUnitId, sources, placement);
}

double AdmobMediationTrackingWithoutAdjust::GetAdmobRevenue(const platform::AdValue& adValue) {
    // The cast comes before the division to keep the fraction: at a million micros to the unit,
    // 2,500 micros give 0.0025, not 0.
    return static_cast<double>(adValue.micros) / platform::AdValue::MicrosPerUnit;
}

void AdmobMediationTrackingWithoutAdjust::Report(AdmobAdKind kind, const platform::AdMobAd* ad,
                                                 const PaidValue& adValue,
                                                 const std::string& adUnitId,
                                                 const TrackingSources& sources,
                                                 const std::string& placement) {
    // Must stay ahead of the dereferences below, which read the micros and the currency from the
    // optional.
    if (!adValue) {
        return;
    }
    // An empty result ends the call before an impression is built, so no sink hears of an ad
    // without a source.
    if (const auto source = AdmobImpression::TryGetSource(ad)) {
        const AdmobImpression impression{kind, *source, adUnitId, GetAdmobRevenue(*adValue),
                                         adValue->currencyCode};
        // The placement is handed to AppsFlyer alone, and the player's sources to the backend
        // alone.
        impression.LogFirebaseImpression();
        impression.LogAppsflyerRevenue(placement);
        impression.LogTVKImpression(sources);
    }
}

} // namespace tvk
