#include "sdk/revenue/AdmobMediationTracking.h"

namespace tvk {

void AdmobMediationTracking::LogImpression(const platform::AppOpenAd* ad, const PaidValue& adValue,
                                           const std::string& adUnitId,
                                           const TrackingSources& sources) {
    Report(admob_kind::AppOpen, ad, adValue, adUnitId, sources);
}

void AdmobMediationTracking::LogImpression(const platform::BannerView* ad, const PaidValue& adValue,
                                           const std::string& adUnitId,
                                           const TrackingSources& sources) {
    Report(admob_kind::Banner, ad, adValue, adUnitId, sources);
}

void AdmobMediationTracking::LogImpression(const platform::InterstitialAd* ad,
                                           const PaidValue& adValue, const std::string& adUnitId,
                                           const TrackingSources& sources) {
    Report(admob_kind::Interstitial, ad, adValue, adUnitId, sources);
}

void AdmobMediationTracking::LogImpression(const platform::RewardedAd* ad, const PaidValue& adValue,
                                           const std::string& adUnitId,
                                           const TrackingSources& sources) {
    Report(admob_kind::Rewarded, ad, adValue, adUnitId, sources);
}

void AdmobMediationTracking::LogImpression(const platform::RewardedInterstitialAd* ad,
                                           const PaidValue& adValue, const std::string& adUnitId,
                                           const TrackingSources& sources) {
    Report(admob_kind::RewardedInterstitial, ad, adValue, adUnitId, sources);
}

void AdmobMediationTracking::LogImpressionCollapsibleBanner(const platform::BannerView* ad,
                                                            const PaidValue& adValue,
                                                            const std::string& adUnitId,
                                                            const TrackingSources& sources) {
    Report(admob_kind::CollapsibleBanner, ad, adValue, adUnitId, sources);
}

void AdmobMediationTracking::LogImpressionBanner300x250(const platform::BannerView* ad,
                                                        const PaidValue& adValue,
                                                        const std::string& adUnitId,
                                                        const TrackingSources& sources) {
    Report(admob_kind::Banner300x250, ad, adValue, adUnitId, sources);
}

double AdmobMediationTracking::GetAdmobRevenue(const platform::AdValue& adValue) {
    return static_cast<float>(adValue.micros) /
           static_cast<float>(platform::AdValue::MicrosPerUnit);
}

void AdmobMediationTracking::Report(AdmobAdKind kind, const platform::AdMobAd* ad,
                                    const PaidValue& adValue, const std::string& adUnitId,
                                    const TrackingSources& sources) {
    if (!adValue) {
        return;
    }
    if (const auto source = AdmobImpression::TryGetSource(ad)) {
        const AdmobImpression impression{kind, *source, adUnitId, GetAdmobRevenue(*adValue),
                                         adValue->currencyCode};
        impression.LogFirebaseImpression();
        LogAdjustImpression(impression);
        impression.LogTVKImpression(sources);
    }
}

} // namespace tvk
