/*
 * Creates the full-screen picture view, hands the creative and callbacks to the base class, and on
 * the first frame shows the picture and starts the countdown.
 */
#include "sdk/ads/inhouse/TVKInterstitialAds.h"

#include "engine/ui/RawImage.h"
#include "sdk/ads/inhouse/CreativePicture.h"

namespace tvk {

TVKInterstitialAds& TVKInterstitialAds::Spawn(const engine::Template& view,
                                              OptionalCreative creative, engine::Callback<> onClose,
                                              CreativeCallback onClickAdCallback,
                                              CreativeCallback onCloseAdCallback) {
    auto& spawned = SpawnView<TVKInterstitialAds>(view);
    spawned.Init(std::move(creative), onClose, onClickAdCallback, onCloseAdCallback);
    return spawned;
}

void TVKInterstitialAds::OnFirstFrame() {
    // Without a creative the picture stays as the template has it, but the countdown still runs.
    if (adsData) {
        adsImage->Owner().SetActive(ShowCreativePicture(*adsData, *adsImage));
    }
    StartTask(CountDown());
}

std::string TVKInterstitialAds::CountDownLabel(float secondsLeft) const {
    // The cast drops the fraction, so 4.9 seconds left reads as 4.
    return std::to_string(static_cast<int>(secondsLeft));
}

} // namespace tvk
