#include "engine/ui/Canvas.h"

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t UsualGroupDepth = 8;

std::vector<Canvas*> liveCanvases;

std::vector<int> PlaceInTree(const Object& object) {
    if (!object.Parent()) {
        return {};
    }
    std::vector<int> place = PlaceInTree(*object.Parent());
    place.push_back(object.SiblingIndex());
    return place;
}

bool IsDrawnAbove(const Canvas& canvas, const Canvas& other) {
    if (canvas.SortingOrder() != other.SortingOrder()) {
        return canvas.SortingOrder() > other.SortingOrder();
    }
    return PlaceInTree(canvas.Owner()) > PlaceInTree(other.Owner());
}

float ScaleFactorAt(const Transform& transform) {
    Canvas* canvas = transform.Owner().GetInParents<Canvas>();
    return canvas ? canvas->ScaleFactor() : Screen::Size().x / Canvas::ReferenceSize.x;
}

float bottomInset = 0.0f;

} // namespace

float Canvas::BottomInset() {
    return bottomInset;
}

void Canvas::SetBottomInset(float height) {
    bottomInset = std::max(height, 0.0f);
}

int Canvas::EffectiveSortingOrder() {
    if (!_overridesSorting) {
        for (const CanvasNode& ancestor : Ancestors()) {
            if (Canvas* outer = ancestor.GetCanvas()) {
                return outer->EffectiveSortingOrder();
            }
        }
    }
    return SortingOrder();
}

void Canvas::SetMatch(float match) {
    _match = Clamp01(match);
    FitToScreen();
}

Canvas& Canvas::Root() {
    Canvas* root = this;
    for (const CanvasNode& ancestor : Ancestors()) {
        if (ancestor.GetCanvas()) {
            root = ancestor.GetCanvas();
        }
    }
    return *root;
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Screen::Size() / ReferenceSize;
    return ratio.x * std::pow(ratio.y / ratio.x, Root()._match);
}

void Canvas::Draw(DrawList& list) {
    const Inheritance inherited = Inherited();
    if (!SortsItself() || !inherited.isShown) {
        return;
    }
    const float scale = ScaleFactor();
    list.SetView(Affine::From({}, 0.0f, {scale, scale}));
    ListSteps();
    DrawSteps(list, inherited.opacity);
}

Graphic* Canvas::HitTest(Vec2 screenPoint) {
    const Canvas* topCanvas = nullptr;
    Graphic* topHit = nullptr;
    for (Canvas* canvas : liveCanvases) {
        if (!canvas->SortsItself() || (topCanvas && !IsDrawnAbove(*canvas, *topCanvas))) {
            continue;
        }
        if (const Inheritance inherited = canvas->Inherited();
            !inherited.isShown || !inherited.takesHits) {
            continue;
        }
        canvas->_branch.Watch(canvas->Owner());
        if (Graphic* hit = canvas->_branch.HitTest(canvas->FromScreen(screenPoint), screenPoint)) {
            topCanvas = canvas;
            topHit = hit;
        }
    }
    return topHit;
}

void Canvas::FitAllToScreen() {
    for (Canvas* canvas : liveCanvases) {
        canvas->FitToScreen();
    }
}

void Canvas::OnEnabled() {
    Drawable::OnEnabled();
    liveCanvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisabled() {
    std::erase(liveCanvases, this);
    Drawable::OnDisabled();
}

void Canvas::ListSteps() {
    const std::uint32_t revision = Owner().BranchRevision();
    if (_steps.revision == revision) {
        return;
    }
    _steps.revision = revision;
    _steps.steps.clear();
    _branch.Watch(Owner());
    _branch.ListSteps(_steps.steps, true);
}

void Canvas::DrawSteps(DrawList& list, float opacity) const {
    using Kind = CanvasStep::Kind;
    if (opacity <= 0.0f) {
        return;
    }
    // The opacity outside each group that is being drawn.
    boost::container::small_vector<float, UsualGroupDepth> outside;
    const std::vector<CanvasStep>& steps = _steps.steps;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const CanvasStep& step = steps[index];
        switch (step.kind) {
        case Kind::Paint: {
            auto* graphic = static_cast<Graphic*>(step.target);
            if (graphic->IsLive() && graphic->Alpha() > 0.0f) {
                Guarded(typeid(*graphic), [&] { graphic->Draw(list, opacity); });
            }
            break;
        }
        case Kind::Fade: {
            const auto* group = static_cast<const CanvasGroup*>(step.target);
            const float faded = group->IsEnabled() ? opacity * group->Alpha() : opacity;
            if (faded <= 0.0f) {
                index += step.skipped;
            } else {
                outside.push_back(opacity);
                opacity = faded;
            }
            break;
        }
        case Kind::Unfade:
            opacity = outside.back();
            outside.pop_back();
            break;
        case Kind::Nest: {
            const auto* canvas = static_cast<const Canvas*>(step.target);
            if (!canvas->IsEnabled() || canvas->OverridesSorting()) {
                index += step.skipped;
            }
            break;
        }
        case Kind::HideOwn: {
            const auto* mask = static_cast<const Mask*>(step.target);
            if (mask->IsLive() && mask->HidesOwnGraphic()) {
                index += step.skipped;
            }
            break;
        }
        case Kind::Cut:
            if (const auto* mask = static_cast<const Mask*>(step.target); mask->IsLive()) {
                mask->Push(list);
            }
            break;
        case Kind::Uncut:
            if (static_cast<const Mask*>(step.target)->IsLive()) {
                list.Pop();
            }
            break;
        }
    }
}

void Canvas::FitToScreen() {
    if (!IsRoot()) {
        return;
    }
    Transform& transform = GetTransform();
    transform.SetAnchor({});
    transform.SetPivot({});
    transform.SetSizeDelta(FromScreen(Screen::Size()));
}

const std::vector<CanvasNode>& Canvas::Ancestors() {
    std::size_t depth = 0;
    for (Object* object = Owner().Parent(); object; object = object->Parent(), ++depth) {
        if (depth == _ancestors.size()) {
            _ancestors.emplace_back();
        }
        _ancestors[depth].Watch(*object);
    }
    _ancestors.resize(depth);
    return _ancestors;
}

Canvas::Inheritance Canvas::Inherited() {
    Inheritance inherited;
    for (const CanvasNode& ancestor : Ancestors()) {
        if (const CanvasGroup* group = ancestor.Group()) {
            inherited.opacity *= group->Alpha();
            inherited.takesHits &= group->TakesHits();
        }
        if (const Canvas* outer = ancestor.GetCanvas()) {
            inherited.isShown &= outer->IsEnabled();
        }
    }
    return inherited;
}

Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPoint) {
    return transform.ToLocal(screenPoint / ScaleFactorAt(transform));
}

Vec2 LocalToScreen(const Transform& transform, Vec2 localPoint) {
    return transform.ToWorld(localPoint) * ScaleFactorAt(transform);
}

Rect ScreenBounds(const Transform& transform) {
    const Rect bounds = transform.WorldBounds();
    const float scale = ScaleFactorAt(transform);
    return {bounds.min * scale, bounds.max * scale};
}

bool ContainsScreenPoint(const Transform& transform, Vec2 screenPoint) {
    return ScreenBounds(transform).Contains(screenPoint) &&
           transform.LocalRect().Contains(ScreenToLocal(transform, screenPoint));
}

} // namespace engine
