#pragma once

#include "sdk/ads/inhouse/FullScreenAdView.h"

namespace engine {
class Texture;
class VideoPlayer;
} // namespace engine

namespace tvk {

// A creative's video over the whole screen. The reward comes when the countdown ends, however long
// the video is and whether or not it plays.
class TVKVideoAds final : public FullScreenAdView {
public:
    static constexpr float DefaultWaitSeconds = 15.0f;

    // Its object also has the RawImage that shows the frames.
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Object> installBtn;
    // Of the texture that the player draws into, until a frame brings its own size.
    int width = 1920;
    int height = 1080;

    TVKVideoAds() : FullScreenAdView(DefaultWaitSeconds) {}

    static TVKVideoAds& Spawn(const engine::Template& view, OptionalCreative creative,
                              engine::Callback<> onUserEarnedReward, engine::Callback<> onClose,
                              CreativeCallback onClickAdCallback,
                              CreativeCallback onCloseAdCallback);
    void Init(OptionalCreative creative, engine::Callback<> onUserEarnedReward,
              engine::Callback<> onClose, CreativeCallback onClickAdCallback,
              CreativeCallback onCloseAdCallback);

    void OnClickClose() override;

private:
    void OnFirstFrame() override;
    std::string CountDownLabel(float secondsLeft) const override;

    void Play(const TVKAdsData& creative);
    engine::Task CountDownToReward();

    std::shared_ptr<engine::Texture> renderTexture;
    engine::Callback<> onUserEarnedReward;
};

} // namespace tvk
