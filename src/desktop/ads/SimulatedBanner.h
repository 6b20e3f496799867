#pragma once

#include "engine/scene/Component.h"
#include "platform/AdMediation.h"

namespace engine {
class Image;
}

namespace desktop {

// A strip across one edge of the window, which scripts click as "AdBanner". It is on screen while
// it is both loaded and wanted, and refreshes itself there.
class SimulatedBanner final : public engine::Component {
public:
    static SimulatedBanner& Create(platform::MediatedBanners::Position position);

    void MarkLoaded();
    void SetWanted(bool isWanted);
    void SetBackgroundColor(engine::Color color);

    std::string placement;
    engine::Callback<> onClicked;
    // For each new ad that comes on screen.
    engine::Callback<> onImpression;

private:
    void OnFrame() override;
    void BuildStrip(engine::Object& layer, float edge);
    void RefreshVisibility();

    engine::Ref<engine::Image> _strip;
    bool _isLoaded = false;
    bool _isWanted = false;
    float _secondsToRefresh = 0.0f;
};

} // namespace desktop
