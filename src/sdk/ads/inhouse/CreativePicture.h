#pragma once

#include "sdk/ads/inhouse/TVKAdsStore.h"

namespace engine {
class RawImage;
}

namespace tvk {

// Decodes a creative's file onto the image. False when the file is missing or is no picture.
bool ShowCreativePicture(const TVKAdsData& creative, engine::RawImage& image);

} // namespace tvk
