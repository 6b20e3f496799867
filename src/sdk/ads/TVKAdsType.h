#pragma once

#include "engine/render/Screen.h"
#include "engine/values/EnumNames.h"

namespace tvk {

// The shapes of creative that the ad server knows, by its numbers.
ENGINE_ENUM(TVKAdsType, Icon = 1, Banner = 2, Square = 3, AdFullPortrait = 4, AdFullLandscape = 5,
            VideoAdPortrait = 6, VideoAdLandscape = 7);

// Our own cross-promotion, or a mediation's ads.
enum class AdSourceType { InHouse = 0, OutHouse = 1 };

// A square screen counts as landscape.
inline bool IsLandScape() {
    return engine::Screen::Width() >= engine::Screen::Height();
}

inline TVKAdsType VideoTypeForScreen() {
    return IsLandScape() ? TVKAdsType::VideoAdLandscape : TVKAdsType::VideoAdPortrait;
}

inline TVKAdsType InterstitialTypeForScreen() {
    return IsLandScape() ? TVKAdsType::AdFullLandscape : TVKAdsType::AdFullPortrait;
}

} // namespace tvk
