#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace tvk {

// Asks the ad facade for ads, and shows that the play time runs on through them.
class TestAdsController final : public engine::Component {
public:
    engine::Ref<engine::Text> textTime;

    // For the buttons.
    void ShowInterstitial();
    void ShowVideoAds();

private:
    void OnFirstFrame() override { StartTask(ShowPlayTime()); }

    engine::Task ShowPlayTime();
};

} // namespace tvk
