/*
 * Fills in the two tables, Reward and Interstitial, through which a controller handles either kind
 * of ad without branching on it. The small adapters at the top give the typed calls of the ad
 * library one common signature, in which an ad is known only by its base class. A controller loads
 * through a table's load and hands the resulting ad back to the same table's show and
 * logImpression.
 */
#include "sdk/ads/admob/AdmobFormat.h"

#include "sdk/ads/admob/AdmobAdsRouter.h"
#include "sdk/ads/admob/AdmobAdsRouterTracking.h"
#include "sdk/ads/admob/AdmobLibrary.h"
#include "sdk/revenue/AdmobMediationTracking.h"

namespace tvk {
namespace {

using platform::AdMob;
using platform::InterstitialAd;
using platform::RewardedAd;
using Counters = AdmobAdsRouterTracking;

// The callback's type picks the overload of admob::Load, so Kind alone decides which sort of ad is
// requested.
template <class Kind>
void Load(const std::string& adUnitId, AdMob::LoadCallback<AdmobFormat::Ad> onDone) {
    admob::Load(adUnitId, AdMob::LoadCallback<Kind>::Unowned(std::move(onDone)));
}

void ShowRewarded(AdmobFormat::Ad& ad, engine::Callback<> onReward) {
    // The cast is unchecked. It holds because the table that names this function also names
    // Load<RewardedAd>.
    static_cast<RewardedAd&>(ad).Show(std::move(onReward));
}

// An interstitial earns nothing, so the callback is dropped; the parameter is there to fit the
// table's show.
void ShowInterstitial(AdmobFormat::Ad& ad, engine::Callback<> /*onReward*/) {
    static_cast<InterstitialAd&>(ad).Show();
}

template <class Kind>
void LogImpression(const AdmobFormat::Ad& ad, const platform::AdValue& value,
                   const std::string& adUnitId, const TrackingSources& sources) {
    AdmobMediationTracking::LogImpression(static_cast<const Kind*>(&ad), value, adUnitId, sources);
}

} // namespace

// Controllers capture a format by reference in delayed reloads, which works because these objects
// have static storage. The initialisers must keep the order in which the header declares the
// fields.
const AdmobFormat AdmobFormat::Reward{
    .adType = AdType::videoReward,
    .name = "Reward",
    .loadName = "LoadRewardedVideo",
    .retryMaxName = "retryMaxReward",
    .retryMax = &AdmobConfig::retryMaxReward,
    .timeoutSeconds = &AdmobConfig::timeoutLoadRewardSeconds,
    .notifyClicked = &AdmobAdsRouter::NotifyRewardedClicked,
    .load = Load<RewardedAd>,
    .show = ShowRewarded,
    .logImpression = LogImpression<RewardedAd>,
    .countNoAdUnitId = Counters::LoadRewardNoAdUnitId,
    .countTimeout = Counters::LoadRewardTimeout,
    .countInconsistent = Counters::StateInconsistentReward,
    .countNotReady = Counters::ShowRewardNotReady,
    .countShowException = Counters::ShowRewardException,
    .countDisplayFailed = Counters::DisplayFailedReward,
};

// A function left out of this list would still compile, as a null pointer that fails when it is
// called.
const AdmobFormat AdmobFormat::Interstitial{
    .adType = AdType::interstitial,
    .name = "Interstitial",
    .loadName = "LoadInterstitial",
    .retryMaxName = "retryMaxInter",
    .retryMax = &AdmobConfig::retryMaxInter,
    .timeoutSeconds = &AdmobConfig::timeoutLoadInterSeconds,
    .notifyClicked = &AdmobAdsRouter::NotifyInterstitialClicked,
    .load = Load<InterstitialAd>,
    .show = ShowInterstitial,
    .logImpression = LogImpression<InterstitialAd>,
    .countNoAdUnitId = Counters::LoadInterNoAdUnitId,
    .countTimeout = Counters::LoadInterTimeout,
    .countInconsistent = Counters::StateInconsistentInter,
    .countNotReady = Counters::ShowInterNotReady,
    .countShowException = Counters::ShowInterException,
    .countDisplayFailed = Counters::DisplayFailedInter,
};

} // namespace tvk
