/*
 * Resizes its object to what its layout group or graphic asks for, within the limits, and reports
 * whether anything changed.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// Rounding in stretched anchors must not count as a change.
constexpr float Tolerance = 0.01f;

} // namespace

bool SizeFitter::Refresh() {
    const Vec2 size = GetTransform().Size();
    const Vec2 wanted = WantedSize();
    Vec2 fitted = size;
    if (fit != Fit::Height) {
        // If the minimum exceeds the maximum, the maximum wins; std::clamp would not allow such
        // limits.
        fitted.x = std::min(std::max(wanted.x, minSize.x), maxSize.x);
    }
    if (fit != Fit::Width) {
        fitted.y = std::min(std::max(wanted.y, minSize.y), maxSize.y);
    }
    if (std::abs(fitted.x - size.x) < Tolerance && std::abs(fitted.y - size.y) < Tolerance) {
        return false;
    }
    GetTransform().SetSize(fitted);
    return true;
}

Vec2 SizeFitter::WantedSize() {
    // The components are looked up again only when the owner's revision differs from the
    // remembered one.
    if (_revision != Owner().Revision()) {
        _revision = Owner().Revision();
        _group = Owner().Get<LayoutGroup>();
        _graphic = Owner().Get<Graphic>();
    }
    if (_group) {
        return _group->ContentSize();
    }
    const Vec2 size = GetTransform().Size();
    // A height-only fit measures at the present width, the others at the widest allowed.
    return _graphic ? _graphic->PreferredSize(fit == Fit::Height ? size.x : maxSize.x) : size;
}

} // namespace engine
