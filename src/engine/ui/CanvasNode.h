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

// One step of drawing a canvas's branch in order, so that a frame goes over an array instead of
// the tree. What a step may pass over is the steps of one branch, or a node's own graphics.
struct CanvasStep {
    enum class Kind : std::uint8_t {
        // Draws a graphic that is live and not transparent.
        Paint,
        // A canvas group's branch: fades it, or passes over it when it fades out entirely.
        Fade,
        Unfade,
        // A canvas inside: passes over its branch while it is disabled or draws it by itself.
        Nest,
        // A mask that hides its own graphic passes over them.
        HideOwn,
        // A mask's cut around the children.
        Cut,
        Uncut,
    };

    bool operator==(const CanvasStep&) const = default;

    Component* target = nullptr;
    // How many of the steps after this one it may pass over.
    std::uint32_t skipped = 0;
    Kind kind = Kind::Paint;
};

// The steps of a canvas's branch. A copy belongs to a copied canvas, and starts out empty.
struct CanvasSteps {
    CanvasSteps() = default;
    CanvasSteps(const CanvasSteps&) {}
    CanvasSteps& operator=(const CanvasSteps&) = delete;
    ~CanvasSteps() = default;

    std::vector<CanvasStep> steps;
    // The root's branch revision as of the steps.
    std::optional<std::uint32_t> revision;
};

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

    // Appends the steps of the branch. The root of a canvas lists no Nest step for itself.
    void ListSteps(std::vector<CanvasStep>& steps, bool isRoot);
    Graphic* HitTest(Vec2 worldPoint, Vec2 screenPoint);

private:
    // Looks again if the watched object's revision has moved.
    void CatchUp();
    void FindComponents();
    void MatchChildren();
    // Null when the child is not part of this canvas's picture.
    CanvasNode* Enter(int childIndex);
    // The node of a child, caught up.
    CanvasNode& Visit(int childIndex);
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
