#pragma once

#include "engine/values/EnumNames.h"

namespace tvk {

// Reports carry these by name or by number, so neither may change.
ENGINE_ENUM(AdType, interstitial = 1, videoReward = 2, banner = 3, interstitialReward = 4,
            native = 5, appOpenAd = 6, collapsibleBanner = 7, MREC = 8, offerWall = 9,
            banner300x250 = 10);

ENGINE_ENUM(AdPlatform, Ironsource = 1, Applovin = 2, GoogleMobileAds = 3, FbInstant = 4);

ENGINE_ENUM(AdActionType, start = 0, show = 1, click = 2, view = 3, end = 4);

} // namespace tvk
