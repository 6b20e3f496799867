/*
 * Declares a full-screen view for a still picture that takes its callbacks and countdown from the
 * base class and supplies the wait, the first-frame step and the label text.
 */
#pragma once

#include "sdk/ads/inhouse/FullScreenAdView.h"

namespace engine {
class RawImage;
}

namespace tvk {

// A creative's picture over the whole screen.
class TVKInterstitialAds final : public FullScreenAdView {
public:
    static constexpr float DefaultWaitSeconds = 5.0f;

    // Its object is switched on or off by whether the picture could be shown.
    engine::Ref<engine::RawImage> adsImage;

    TVKInterstitialAds() : FullScreenAdView(DefaultWaitSeconds) {}

    static TVKInterstitialAds& Spawn(const engine::Template& view, OptionalCreative creative,
                                     engine::Callback<> onClose, CreativeCallback onClickAdCallback,
                                     CreativeCallback onCloseAdCallback);

private:
    void OnFirstFrame() override;
    std::string CountDownLabel(float secondsLeft) const override;
};

} // namespace tvk
