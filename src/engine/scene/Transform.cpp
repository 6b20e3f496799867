/*
 * Turns anchors, pivot, size, turn and scale into a size and a world matrix. Changes go to the
 * placement and mark the transform and its descendants stale. The first read of a size or matrix
 * afterwards resolves it, its parents first, and keeps the result for later reads. The size
 * setters are conversions that store only what exceeds the anchors' span.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

namespace engine {

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Set(_placement.anchorMin, min);
    Set(_placement.anchorMax, max);
}

// Holds for the parent's present size only. With anchors spanning 300, a width of 200 is stored as
// -100, and if the span grows to 400 the width becomes 300.
void Transform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorRect().Size());
}

void Transform::SetWidth(float width) {
    SetSizeDelta({width - AnchorRect().Width(), SizeDelta().y});
}

void Transform::SetHeight(float height) {
    SetSizeDelta({SizeDelta().x, height - AnchorRect().Height()});
}

Vec2 Transform::OffsetMin() const {
    return Position() - SizeDelta() * Pivot();
}

Vec2 Transform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

// The size goes first, since the position is worked out from it: offsets 10 and 110 with a pivot
// of 0.5 give a size delta of 100 and a position of 60.
void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetPosition(min + SizeDelta() * Pivot());
}

void Transform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Offsets are measured from the top right anchor, so a margin of 20 there is an offset of -20.
    SetOffsets({left, bottom}, {-right, -top});
}

Vec2 Transform::LocalPosition() const {
    return AnchorRect().PointAt(Pivot()) + Position();
}

void Transform::SetLocalPosition(Vec2 position) {
    SetPosition(position - AnchorRect().PointAt(Pivot()));
}

// A width of 100 with a pivot of 0.25 runs from -25 to 75.
Rect Transform::LocalRect() const {
    const Vec2 min = -(Size() * Pivot());
    return {min, min + Size()};
}

void Transform::SetWorldPosition(Vec2 position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

void Transform::CopyFrom(const Transform& other) {
    _placement = other._placement;
    // The placement was replaced without going through Set, so the stale mark has to be made here.
    Invalidate();
}

void Transform::Resolve() const {
    const Affine toParent = Affine::From(LocalPosition(), Rotation(), Scale());
    _resolution.size = AnchorRect().Size() + SizeDelta();
    _resolution.toWorld = Parent() ? Parent()->LocalToWorld() * toParent : toParent;
    _isStale = false;
}

void Transform::Invalidate() {
    // Resolving a child resolves its parent, so everything below a stale transform is stale too.
    if (_isStale) {
        return;
    }
    _isStale = true;
    for (const auto& child : _owner._children) {
        child->GetTransform().Invalidate();
    }
}

const Transform* Transform::Parent() const {
    return _owner.Parent() ? &_owner.Parent()->GetTransform() : nullptr;
}

Rect Transform::AnchorRect() const {
    const Rect parent = Parent() ? Parent()->LocalRect() : Rect{};
    return {parent.PointAt(AnchorMin()), parent.PointAt(AnchorMax())};
}

} // namespace engine
