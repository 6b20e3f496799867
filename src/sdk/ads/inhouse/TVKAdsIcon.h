#pragma once

#include "engine/scene/Component.h"
#include "sdk/ads/inhouse/TVKAdsStore.h"

namespace engine {
class RawImage;
}

namespace tvk {

// A creative's icon on one of the app's screens. It looks for one once, a while after it starts.
class TVKAdsIcon final : public engine::Component {
public:
    using OpenCallback = engine::Callback<const OptionalCreative&>;

    engine::Ref<engine::RawImage> adsImage;
    // Shown only with a picture. It cannot be this component's own object.
    engine::Ref<engine::Object> iconBackground;
    // Seconds of real time.
    int delay = 10;

    // Each that is left empty goes to the in-house controller.
    engine::Delegate<OptionalCreative(TVKAdsType)> requestGetAdsData;
    engine::Callback<> requestLoadAd;
    engine::Callback<OpenCallback> requestShowAd;
    CreativeCallback onClickAd;

    // For the button.
    void OnClickAds();

private:
    void OnFirstFrame() override { StartTask(ShowAfterDelay()); }

    engine::Task ShowAfterDelay();
    OptionalCreative GetIcon() const;
    void LoadIcon() const;
    void ShowIcon();
    void Draw(const OptionalCreative& creative);

    OptionalCreative adsData;
};

} // namespace tvk
