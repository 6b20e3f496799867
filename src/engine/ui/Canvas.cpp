#include "engine/ui/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine {
namespace {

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

} // namespace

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
    _branch.Watch(Owner());
    _branch.Draw(list, inherited.opacity);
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
