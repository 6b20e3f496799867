#pragma once

#include "engine/scene/Object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class DrawList;
class Graphic;
class HitFilter;
class Mask;

// A canvas's memory of one object: which of its components matter, and the same for its children.
// It looks again only when the object's revision has moved, so walking a branch casts nothing.
class CanvasNode {
public:
    CanvasNode() = default;
    // A copy belongs to a copied object, and starts out knowing nothing.
    CanvasNode(const CanvasNode&) {}
    CanvasNode(CanvasNode&&) noexcept = default;
    CanvasNode& operator=(CanvasNode&&) noexcept = default;
    ~CanvasNode() = default;

    // Catches up with the object's components. Comes before any other use.
    void Watch(Object& object);

    Canvas* GetCanvas() const { return _canvas; }
    // Null also while the group is disabled.
    const CanvasGroup* Group() const;

    void Draw(DrawList& list, float opacity);
    Graphic* HitTest(Vec2 worldPoint, Vec2 screenPoint);

private:
    // Looks again if the watched object's revision has moved.
    void CatchUp();
    void FindComponents();
    void MatchChildren();
    // Null when the child is not part of this canvas's picture.
    CanvasNode* Enter(int childIndex);
    Graphic* HitOwnGraphics(Vec2 worldPoint) const;
    // Whether a graphic of the branch may be a target, which most branches never hold. It is
    // worked out again only when the branch's revision has moved.
    bool HoldsTargets();
    void FindTargets();

    Ref<Object> _object;
    // The same, for a parent that has matched its children and so knows that it is alive.
    Object* _watched = nullptr;
    std::optional<std::uint32_t> _revision;
    std::vector<Graphic*> _graphics;
    std::vector<std::pair<const Component*, HitFilter*>> _filters;
    Canvas* _canvas = nullptr;
    CanvasGroup* _group = nullptr;
    Mask* _mask = nullptr;
    std::vector<CanvasNode> _children;
    std::vector<int> _activeChildren;
    bool _areChildrenMatched = false;
    // Of the graphics and the active children, those that may be hit, as of this branch revision.
    std::optional<std::uint32_t> _targetsRevision;
    std::vector<Graphic*> _targets;
    std::vector<int> _targetChildren;
};

} // namespace engine
