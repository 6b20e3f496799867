#include "ui/kit/SheetFoot.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/animation/MenuItemMove.h"

#include <algorithm>

namespace kit {

SheetFoot::SheetFoot(float height, ZORTool::UIAnimation::MenuItemMove& slide) : _height(height) {
    // Hung from its top, the sheet keeps it whatever its height.
    engine::Transform& transform = slide.GetTransform();
    const engine::Vec2 pivot = transform.Pivot();
    const engine::Vec2 shift{0.0f, height * (1.0f - pivot.y)};
    transform.SetPivot({pivot.x, 1.0f});
    transform.SetPosition(transform.Position() + shift);
    slide.showPos += shift;
    slide.hidePos += shift;
}

void SheetFoot::OnFrame() {
    const float foot = std::clamp(engine::Canvas::CoveredFoot(), 0.0f, _height);
    if (foot == _foot) {
        return;
    }
    _foot = foot;
    GetTransform().SetHeight(_height - foot);
    if (hem) {
        hem->SetActive(foot <= 0.0f);
    }
}

} // namespace kit
