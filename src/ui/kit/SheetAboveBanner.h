#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <utility>

namespace ZORTool::UIAnimation {
class MenuItemMove;
}

namespace kit {

// Ends a sheet above the ad banner, or whatever else covers the screen's bottom, and follows it as
// it comes and goes. The sheet keeps its top; its hem, which has no room left, goes.
class SheetAboveBanner final : public engine::Component {
public:
    // The sheet's full height, and how much of it below its content is left for the banner; the hem
    // shows in what the banner leaves of that room. Heights are in canvas units.
    SheetAboveBanner(float sheetHeight, float bannerRoom,
                     ZORTool::UIAnimation::MenuItemMove& slide);

    engine::Ref<engine::Object> hem;

private:
    static constexpr float MinHemScale = 0.5f;

    void OnFrame() override;
    void FitHem(float room);

    float _sheetHeight;
    float _bannerRoom;
    // The height of the screen's bottom that the sheet last made way for.
    float _coveredHeight = 0.0f;
    // Where the hem's middle rests above the sheet's bottom, and its height.
    std::optional<std::pair<float, float>> _hemRest;
};

} // namespace kit
