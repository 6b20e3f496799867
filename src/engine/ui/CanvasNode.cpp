#include "engine/ui/CanvasNode.h"

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

bool Covers(const Transform& transform, Vec2 worldPoint, Vec2 margin = {}) {
    const Affine toLocal = transform.LocalToWorld().Inverse();
    const bool isScaledToNothing = toLocal.xAxis == Vec2{};
    return !isScaledToNothing &&
           transform.LocalRect().Expanded(margin).Contains(toLocal.Map(worldPoint));
}

} // namespace

void CanvasNode::Watch(Object& object) {
    if (_object.Get() != &object) {
        _object = object;
        _watched = &object;
        _revision.reset();
        _targetsRevision.reset();
    }
    CatchUp();
}

void CanvasNode::CatchUp() {
    Object& object = *_watched;
    if (_revision != object.Revision()) {
        _revision = object.Revision();
        _areChildrenMatched = false;
        FindComponents();
    }
}

const CanvasGroup* CanvasNode::Group() const {
    return _group && _group->IsEnabled() ? _group : nullptr;
}

void CanvasNode::ListSteps(std::vector<CanvasStep>& steps, bool isRoot) {
    using Kind = CanvasStep::Kind;
    const std::size_t first = steps.size();
    const auto passOverFrom = [&steps](std::size_t step) {
        steps[step].skipped = static_cast<std::uint32_t>(steps.size() - step - 1);
    };

    const bool isNested = _canvas && !isRoot;
    if (isNested) {
        steps.push_back({.target = _canvas, .kind = Kind::Nest});
    }
    const std::size_t fade = steps.size();
    if (_group) {
        steps.push_back({.target = _group, .kind = Kind::Fade});
    }
    const std::size_t hide = steps.size();
    if (_mask) {
        steps.push_back({.target = _mask, .kind = Kind::HideOwn});
    }
    for (Graphic* graphic : _graphics) {
        steps.push_back({.target = graphic, .kind = Kind::Paint});
    }
    if (_mask) {
        passOverFrom(hide);
        steps.push_back({.target = _mask, .kind = Kind::Cut});
    }
    MatchChildren();
    for (const int index : _activeChildren) {
        Visit(index).ListSteps(steps, false);
    }
    if (_mask) {
        steps.push_back({.target = _mask, .kind = Kind::Uncut});
    }
    if (_group) {
        steps.push_back({.target = _group, .kind = Kind::Unfade});
        passOverFrom(fade);
    }
    if (isNested) {
        passOverFrom(first);
    }
}

Graphic* CanvasNode::HitTest(Vec2 worldPoint, Vec2 screenPoint) {
    if (!HoldsTargets()) {
        return nullptr;
    }
    if (const CanvasGroup* group = Group(); group && !group->TakesHits()) {
        return nullptr;
    }
    if (_mask && _mask->IsLive() && !Covers(_object->GetTransform(), worldPoint)) {
        return nullptr;
    }
    for (const auto& [component, filter] : _filters) {
        if (component->IsLive() && !filter->AcceptsHit(screenPoint)) {
            return nullptr;
        }
    }

    for (const int index : _targetChildren | std::views::reverse) {
        CanvasNode* child = Enter(index);
        if (Graphic* hit = child ? child->HitTest(worldPoint, screenPoint) : nullptr) {
            return hit;
        }
    }
    return HitOwnGraphics(worldPoint);
}

void CanvasNode::FindComponents() {
    _graphics = _object->GetAll<Graphic>();
    _canvas = _object->Get<Canvas>();
    _group = _object->Get<CanvasGroup>();
    _mask = _object->Get<Mask>();
    _filters.clear();
    for (HitFilter* filter : _object->GetAll<HitFilter>()) {
        _filters.emplace_back(dynamic_cast<const Component*>(filter), filter);
    }
}

void CanvasNode::MatchChildren() {
    if (_areChildrenMatched) {
        return;
    }
    _areChildrenMatched = true;

    // Moving each known node to its child's place keeps all that is known below it.
    const int count = _object->ChildCount();
    _activeChildren.clear();
    for (int index = 0; index < count; ++index) {
        if (_object->Child(index).IsActiveSelf()) {
            _activeChildren.push_back(index);
        }
        const auto watchesChild = [child = &_object->Child(index)](const CanvasNode& node) {
            return node._object.Get() == child;
        };
        const auto place = _children.begin() + index;
        if (const auto known = std::find_if(place, _children.end(), watchesChild);
            known != _children.end()) {
            std::rotate(place, known, known + 1);
        } else {
            _children.emplace(place);
        }
    }
    _children.erase(_children.begin() + count, _children.end());
}

CanvasNode* CanvasNode::Enter(int childIndex) {
    CanvasNode& node = Visit(childIndex);
    if (node._canvas && (!node._canvas->IsEnabled() || node._canvas->OverridesSorting())) {
        return nullptr;
    }
    return &node;
}

CanvasNode& CanvasNode::Visit(int childIndex) {
    CanvasNode& node = _children[childIndex];
    // Children are matched again whenever one comes or goes, so a node that watches the object in
    // its place watches that very object, even if another has taken the address of a dead one.
    Object& child = _watched->Child(childIndex);
    if (node._watched == &child) {
        node.CatchUp();
    } else {
        node.Watch(child);
    }
    return node;
}

bool CanvasNode::HoldsTargets() {
    const std::uint32_t revision = _watched->BranchRevision();
    if (_targetsRevision != revision) {
        _targetsRevision = revision;
        FindTargets();
    }
    return !_targets.empty() || !_targetChildren.empty();
}

// Whether a graphic is live, and whether a nested canvas takes its branch out of this one, can
// change while the revision stays; so neither counts here, and such a branch is kept.
void CanvasNode::FindTargets() {
    _targets.clear();
    std::ranges::copy_if(_graphics, std::back_inserter(_targets), &Graphic::IsHitTarget);
    MatchChildren();
    _targetChildren.clear();
    for (const int index : _activeChildren) {
        if (CanvasNode* child = Enter(index); !child || child->HoldsTargets()) {
            _targetChildren.push_back(index);
        }
    }
}

Graphic* CanvasNode::HitOwnGraphics(Vec2 worldPoint) const {
    for (Graphic* graphic : _targets) {
        if (graphic->IsLive() &&
            Covers(graphic->GetTransform(), worldPoint, graphic->HitMargin())) {
            return graphic;
        }
    }
    return nullptr;
}

} // namespace engine
