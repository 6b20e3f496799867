#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <utility>

namespace ZORTool::UIAnimation {
class MenuItemMove;
}

namespace kit {

// Ends a sheet above what covers the screen's foot, such as an ad banner, and follows it as it
// comes and goes. The sheet keeps its top; its hem, which has no room left, goes.
class SheetFoot final : public engine::Component {
public:
    SheetFoot(float height, ZORTool::UIAnimation::MenuItemMove& slide);

    engine::Ref<engine::Object> hem;
    // How high above the screen's foot the content ends while something covers it, in canvas
    // units. What the cover leaves of that is the hem's room.
    float contentFoot = 0.0f;

private:
    static constexpr float MinHemScale = 0.5f;

    void OnFrame() override;
    void ShrinkHem(float room);

    float _height;
    float _foot = 0.0f;
    // Where the hem's middle rests above the foot, and its height.
    std::optional<std::pair<float, float>> _hemRest;
};

} // namespace kit
