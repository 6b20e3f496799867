#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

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

private:
    void OnFrame() override;

    float _height;
    float _foot = 0.0f;
};

} // namespace kit
