/*
 * Declares stateless reporting calls for an ad's progress from loading through showing to click
 * and payment; the caller makes each call at the matching moment and names the platform, ad type
 * and ad unit every time.
 */
#pragma once

#include "sdk/analytics/AdEnums.h"

#include <string>

namespace tvk {

// Reports each step in the life of an ad as a queued analytics event.
class TVKAdTracking final {
public:
    static void LoadAd(AdPlatform adPlatform, AdType adType, const std::string& adUnitId);
    static void OnAdLoaded(AdPlatform adPlatform, AdType adType, const std::string& adUnitId);
    static void OnAdLoadFailed(AdPlatform adPlatform, AdType adType, const std::string& adUnitId);
    static void OnAdShow(AdPlatform adPlatform, AdType adType, const std::string& adUnitId);
    static void OnAdShowSuccess(AdPlatform adPlatform, AdType adType, const std::string& adUnitId);
    static void OnAdShowFailed(AdPlatform adPlatform, AdType adType, const std::string& adUnitId);
    static void OnAdHidden(AdPlatform adPlatform, AdType adType, const std::string& adUnitId);
    static void OnAdClick(AdPlatform adPlatform, AdType adType, const std::string& adUnitId);
    // The only step that carries an amount, which is passed on unchanged, even when it is zero or
    // negative.
    static void OnAdRevenuePaid(AdPlatform adPlatform, AdType adType, const std::string& adUnitId,
                                double revenue);
};

} // namespace tvk
