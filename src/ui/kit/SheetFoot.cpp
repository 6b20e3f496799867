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
        ShrinkHem(contentFoot - foot);
    }
}

// A hem that has less room than its height shrinks into it, and goes where too little is left.
void SheetFoot::ShrinkHem(float room) {
    engine::Transform& transform = hem->GetTransform();
    if (!_hemRest) {
        _hemRest = {transform.Position().y, transform.Size().y};
    }
    const auto [restY, height] = *_hemRest;
    const bool fits = _foot <= 0.0f || room >= height;
    const float scale = fits ? 1.0f : room / height;
    hem->SetActive(scale >= MinHemScale);
    transform.SetScale(scale);
    transform.SetPosition({transform.Position().x, fits ? restY : room / 2.0f});
}

} // namespace kit
