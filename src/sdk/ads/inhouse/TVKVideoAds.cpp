/*
 * Shows a creative's video over the whole screen and grants the reward after a wait. Spawn creates
 * the view and stores the callbacks through Init; the first frame then starts the countdown and,
 * if the creative is available, the player. The player and the picture share one texture, which
 * this view holds until it is closed.
 */
#include "sdk/ads/inhouse/TVKVideoAds.h"

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/values/NumberText.h"
#include "engine/video/VideoPlayer.h"

namespace tvk {

using engine::Callback;

TVKVideoAds& TVKVideoAds::Spawn(const engine::Template& view, OptionalCreative creative,
                                Callback<> onUserEarnedReward, Callback<> onClose,
                                CreativeCallback onClickAdCallback,
                                CreativeCallback onCloseAdCallback) {
    auto& spawned = SpawnView<TVKVideoAds>(view);
    spawned.Init(std::move(creative), onUserEarnedReward, onClose, onClickAdCallback,
                 onCloseAdCallback);
    return spawned;
}

void TVKVideoAds::Init(OptionalCreative creative, Callback<> onUserEarnedReward, Callback<> onClose,
                       CreativeCallback onClickAdCallback, CreativeCallback onCloseAdCallback) {
    FullScreenAdView::Init(std::move(creative), onClose, onClickAdCallback, onCloseAdCallback);
    // The parameter hides the member of the same name, so the member needs this->.
    this->onUserEarnedReward = std::move(onUserEarnedReward);
}

void TVKVideoAds::OnClickClose() {
    // Gives up only this view's share of the texture, before the base class handles the close.
    renderTexture.reset();
    FullScreenAdView::OnClickClose();
}

void TVKVideoAds::OnFirstFrame() {
    StartTask(CountDownToReward());
    if (adsData && adsData->IsAdsAvaiable()) {
        Play(*adsData);
    }
}

void TVKVideoAds::Play(const TVKAdsData& creative) {
    renderTexture = std::make_shared<engine::Texture>(width, height);
    const engine::Ref<engine::RawImage> surface = videoPlayer->Owner().Get<engine::RawImage>();
    surface->SetTexture(renderTexture);
    videoPlayer->Play(creative.GetAdsPath(), renderTexture);
}

engine::Task TVKVideoAds::CountDownToReward() {
    co_await CountDown();
    // The button is on before the callback runs, so a failing callback cannot keep it hidden.
    installBtn->SetActive(true);
    CallIgnoringErrors(onUserEarnedReward);
}

std::string TVKVideoAds::CountDownLabel(float secondsLeft) const {
    return engine::FormatNumber(secondsLeft);
}

} // namespace tvk
