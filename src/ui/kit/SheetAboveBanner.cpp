#include "ui/kit/SheetAboveBanner.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/animation/MenuItemMove.h"

#include <algorithm>

namespace kit {

SheetAboveBanner::SheetAboveBanner(float sheetHeight, float bannerRoom,
                                   ZORTool::UIAnimation::MenuItemMove& slide)
    : _sheetHeight(sheetHeight), _bannerRoom(bannerRoom) {
    // Hung from its top, the sheet keeps it whatever its height.
    engine::Transform& transform = slide.GetTransform();
    const engine::Vec2 pivot = transform.Pivot();
    const engine::Vec2 shift{0.0f, sheetHeight * (1.0f - pivot.y)};
    transform.SetPivot({pivot.x, 1.0f});
    transform.SetPosition(transform.Position() + shift);
    slide.showPos += shift;
    slide.hidePos += shift;
}

void SheetAboveBanner::OnFrame() {
    const float covered = std::clamp(engine::Canvas::BottomInset(), 0.0f, _sheetHeight);
    if (covered == _coveredHeight) {
        return;
    }
    _coveredHeight = covered;
    GetTransform().SetHeight(_sheetHeight - covered);
    if (hem) {
        FitHem(_bannerRoom - covered);
    }
}

// A hem that has less room than its height shrinks into it, and goes where too little is left.
void SheetAboveBanner::FitHem(float room) {
    engine::Transform& transform = hem->GetTransform();
    if (!_hemRest) {
        _hemRest = {transform.Position().y, transform.Size().y};
    }
    const auto [restY, height] = *_hemRest;
    const bool fits = _coveredHeight <= 0.0f || room >= height;
    const float scale = fits ? 1.0f : std::max(room, 0.0f) / height;
    hem->SetActive(scale >= MinHemScale);
    transform.SetScale(scale);
    transform.SetPosition({transform.Position().x, fits ? restY : room / 2.0f});
}

} // namespace kit
