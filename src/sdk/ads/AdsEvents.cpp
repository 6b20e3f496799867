/*
 * Raises the two show requests and reports a listener's failure before passing it on.
 */
#include "sdk/ads/AdsEvents.h"

#include "sdk/ads/TVKAdManagerTracking.h"

namespace tvk {

void AdsEvents::RaiseVideoAdRequested(Callback onUserEarnedReward, Callback onAdClosed,
                                      Callback onShowFail) {
    try {
        OnVideoAdRequested.Raise(onUserEarnedReward, onAdClosed, onShowFail);
    } catch (const std::exception& error) {
        // Reports only what derives from std::exception; anything else passes through uncounted.
        TVKAdManagerTracking::Report("ads_evt_reward_video_ex",
                                     "[AdsEvents] RaiseVideoAdRequested: ", error);
        // A bare throw keeps the original exception and its type, so the caller can still tell
        // failures apart.
        throw;
    }
}

void AdsEvents::RaiseInterstitialRequested(Callback onShowCompleted, Callback onAdClosed,
                                           Callback onShowFail) {
    try {
        OnInterstitialRequested.Raise(onShowCompleted, onAdClosed, onShowFail);
    } catch (const std::exception& error) {
        TVKAdManagerTracking::Report("ads_evt_interstitial_ex",
                                     "[AdsEvents] RaiseInterstitialRequested: ", error);
        // Rethrown so that the caller learns that the request failed.
        throw;
    }
}

} // namespace tvk
